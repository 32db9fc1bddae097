Sippenkompass - Lexikondatei

10bris#Decembris: des Dezember#Abkürzung#December
7ber#September#Abkürzung#September
7bris#Septembris: des September#Abkürzung#September
8ber#Oktober#Abkürzung#October
8bris#Octobris: des Oktober#Abkürzung#October
9ber#November#Abkürzung#November
9bris#Novembris: des November#Abkürzung#November
abavus#Ururgroßvater#Latein#great-great-grandfather
Abdecker#Schinder, Tierkörperverwerter<br>Beruf mit geringem Ansehen#Beruf#knacker
Abzehrung#langsames Dahinsiechen, oft Tuberkulose#Krankheit#consumption, wasting
Acker#Flächenmaß, ähnlich dem Morgen#Maß#acre
Ackermann#Bauer, Landwirt#Beruf#husbandman
adolescens#Jüngling, lediger junger Mann#Latein#youth
advena#Fremder, Zugezogener#Latein#newcomer, stranger
aedituus#Küster, Mesner#Latein#sexton, sacristan
aetatis#des Alters; aetatis suae 40: im Alter von 40 Jahren#Latein#of age
affinis#Verschwägerter, angeheirateter Verwandter#Latein#relative by marriage
affinitas#Schwägerschaft (Ehehindernis)#Latein#affinity
agricola#Landwirt, Bauer#Latein#farmer
Ahne#Vorfahr, Person der aufsteigenden Linie#Verwandtschaft#ancestor
Ahnentafel#Aufstellung aller Vorfahren einer Person<br>nummeriert nach Kekule#Genealogie#pedigree chart
Ahnenverlust#dieselben Vorfahren kommen mehrfach in einer Ahnentafel vor, durch Heiraten unter Verwandten#Genealogie#pedigree collapse
Ahnfrau#Stammmutter, Vorfahrin#Verwandtschaft#ancestress
Ähnl#Großvater (süddeutsch)#Verwandtschaft#grandfather
Albus#Weißpfennig, Silbermünze am Rhein#Münze#albus
Allod#frei vererbbares Eigengut, kein Lehen#Recht#allodium, freehold
Altenteil#Wohnrecht und Versorgung der abgetretenen Bauersleute#Recht#retirement portion
Altersschwäche#Tod aus Alter#Krankheit#old age, senility
amita#Tante väterlicherseits, Vaterschwester#Latein#paternal aunt
Amt#Verwaltungsbezirk; auch die Behörde#Recht#district, office
ancilla#Magd#Latein#maidservant
Anerbe#der Erbe, der den Hof ungeteilt übernimmt#Recht#sole heir of a farm
anno#im Jahre#Latein#in the year
anno Domini#im Jahre des Herrn#Latein#in the year of our Lord
annorum#im Alter von ... Jahren#Latein#aged (years)
Anspänner#Bauer mit eigenem Gespann#Stand#farmer with a team
anus#Greisin, alte Frau#Latein#old woman
Aprilis#April#Latein#April
Aufgebot#öffentliche Ankündigung einer geplanten Ehe#Kirche#banns
Augustus#August#Latein#August
Ausgedinge#Altenteil#Recht#retirement portion
Aussegnung#Segnung der Wöchnerin beim ersten Kirchgang#Kirche#churching
Auszehrung#Schwindsucht, meist Tuberkulose#Krankheit#consumption
avia#Großmutter#Latein#grandmother
avunculus#Onkel mütterlicherseits, Mutterbruder#Latein#maternal uncle
avus#Großvater#Latein#grandfather
b.#baptizatus: getauft; oder begraben#Abkürzung#baptized; buried
Bader#betrieb eine Badestube, schnitt Haare, ließ zur Ader und behandelte Wunden#Beruf#barber-surgeon
bannis#durch Aufgebot; tribus bannis: nach dreimaligem Aufgebot#Latein#by banns
bapt.#baptizatus: getauft#Abkürzung#baptized
baptisavi#ich habe getauft (Formel des Pfarrers)#Latein#I baptized
baptismus#Taufe#Latein#baptism
baptizata#getauft (von einem Mädchen)#Latein#baptized (female)
baptizatus#getauft#Latein#baptized
baptizatus ab obstetrice#von der Hebamme getauft (Nottaufe)#Latein#baptized by the midwife
Barbier#Haar- und Bartscherer, oft zugleich Wundarzt#Beruf#barber
Base#Cousine; auch Tante#Verwandtschaft#female cousin; aunt
Batzen#Münze im Süden, meist 4 Kreuzer#Münze#batz
beatus#selig, verstorben#Latein#blessed, the late
begr.#begraben#Abkürzung#buried
Beisasse#Einwohner ohne volles Bürgerrecht#Stand#resident without citizenship
Besthaupt#Abgabe des besten Stücks Vieh beim Tod des Bauern#Recht#heriot
Beutler#Hersteller von Beuteln, Taschen und Geldbörsen aus Leder#Beruf#pursemaker
Blattern#Pocken#Krankheit#smallpox
Böttcher#Hersteller von Fässern und Bottichen#Beruf#cooper
Brand#Wundbrand, Gangrän#Krankheit#gangrene
Brauer#Bierbrauer#Beruf#brewer
Bräune#Halsentzündung mit Atemnot, meist Diphtherie#Krankheit#quinsy, diphtheria
Bruderskind#Neffe oder Nichte#Verwandtschaft#nephew or niece (brother's child)
Brustwassersucht#Wasseransammlung im Brustraum, oft bei Herzschwäche#Krankheit#hydrothorax
Büdner#Kleinbauer mit Haus und wenig Land#Stand#smallholder
Bürger#Einwohner einer Stadt mit Bürgerrecht#Stand#burgher, citizen
Bürstenbinder#Hersteller von Bürsten und Pinseln#Beruf#brushmaker
Büttner#Böttcher, Fassmacher#Beruf#cooper
caelebs#ledig, unverheiratet#Latein#unmarried
Cantate#4. Sonntag nach Ostern#Kalender#fourth Sunday after Easter
capellanus#Kaplan#Latein#chaplain
casarius#Kätner, Häusler#Latein#cottager
caupo#Wirt, Schankwirt#Latein#innkeeper
Cholera#Seuche mit schwerem Brechdurchfall#Krankheit#cholera
circiter#ungefähr, etwa (bei Altersangaben)#Latein#about, circa
civis#Bürger#Latein#citizen, burgher
coelebs#ledig, unverheiratet#Latein#unmarried
coemeterium#Friedhof#Latein#cemetery
cognatus#Blutsverwandter#Latein#blood relative
colonus#Bauer, Pächter#Latein#farmer, tenant
commater#Gevatterin, Mitpatin#Latein#godmother, co-sponsor
compater#Gevatter, Mitpate#Latein#godfather, co-sponsor
conf.#confirmatus: konfirmiert#Abkürzung#confirmed
conjuges#Eheleute#Latein#spouses
conjux#Ehegatte, Ehegattin#Latein#spouse
consanguinitas#Blutsverwandtschaft (Ehehindernis)#Latein#consanguinity
consobrina#Base, Cousine#Latein#female cousin
consobrinus#Vetter, Cousin (besonders mütterlicherseits)#Latein#cousin
cop.#copulati: getraut#Abkürzung#married
cop. ut supra#getraut wie oben#Abkürzung#married as above
copulati#getraut, verheiratet#Latein#married
copulatio#Trauung#Latein#marriage ceremony
copulavi#ich habe getraut (Formel des Pfarrers)#Latein#I married (them)
curator#Pfleger, Vermögensverwalter eines Unmündigen#Latein#curator, trustee
curatus#Seelsorger, Pfarrer#Latein#curate
currentis#des laufenden (Monats oder Jahres)#Latein#of the current (month or year)
de sacro fonte levavit#hob aus der heiligen Taufe, war Pate#Latein#was godparent
December#Dezember; Abkürzung Xbris oder 10ber#Latein#December
decessit#er/sie ist verschieden#Latein#departed, died
def.#defunctus: verstorben#Abkürzung#deceased
defuncta#verstorben (von einer Frau)#Latein#deceased (female)
defunctus#verstorben#Latein#deceased
denatus#verstorben#Latein#deceased
derelicta#Hinterbliebene, Witwe#Latein#widow
Diakon#Hilfsgeistlicher#Kirche#deacon
dierum#von ... Tagen (Altersangabe)#Latein#of ... days
dies#Tag#Latein#day
dies Jovis#Donnerstag#Latein#Thursday
dies Lunae#Montag#Latein#Monday
dies Martis#Dienstag#Latein#Tuesday
dies Mercurii#Mittwoch#Latein#Wednesday
dies Saturni#Samstag, Sonnabend#Latein#Saturday
dies Solis#Sonntag#Latein#Sunday
dies Veneris#Freitag#Latein#Friday
dispensatio#Befreiung von einem Ehehindernis oder vom Aufgebot#Latein#dispensation
divortium#Ehescheidung#Latein#divorce
do.#dito: ebenso#Abkürzung#ditto
domina#Frau, Herrin#Latein#lady, mistress
Dominica#Sonntag, Tag des Herrn#Latein#Sunday
dominus#Herr#Latein#lord, master
Drechsler#formt Holz, Horn oder Bein auf der Drehbank#Beruf#turner
dto.#dito: ebenso#Abkürzung#ditto
Dukat#Goldmünze#Münze#ducat
Duplikat#Zweitschrift eines Kirchenbuchs, oft an Amt oder Gericht abgegeben#Genealogie#bishop's transcript, duplicate register
Dutzend#Zählmaß: 12 Stück#Maß#dozen
ehel.#ehelich#Abkürzung#legitimate
Ehepakten#Ehevertrag#Recht#marriage articles
Ehevertrag#Vertrag über das Vermögen der Eheleute#Recht#marriage contract
Ehewirt#Ehemann#Verwandtschaft#husband
Ehewirtin#Ehefrau#Verwandtschaft#wife
Eidam#Schwiegersohn#Verwandtschaft#son-in-law
Eimer#Flüssigkeitsmaß, je nach Ort etwa 60 bis 80 Liter#Maß#liquid measure
Einlieger#Mieter ohne eigenes Haus, meist Tagelöhner#Stand#lodger
ejusdem#desselben (Monats)#Latein#of the same (month)
ejusdem mensis#desselben Monats#Latein#of the same month
Elle#altes Längenmaß, je nach Ort etwa 55 bis 80 cm#Maß#ell
Engbrüstigkeit#Atemnot, Asthma#Krankheit#asthma
Englische Krankheit#Rachitis#Krankheit#rickets
Enkel#Kind eines Kindes#Verwandtschaft#grandchild
eod.#eodem (die): am selben Tag#Abkürzung#on the same day
eodem anno#im selben Jahr#Latein#in the same year
eodem die#am selben Tag#Latein#on the same day
Epiphania#Erscheinung des Herrn, Dreikönigstag (6. Januar)#Latein#Epiphany
Erbpächter#Pächter mit erblichem Pachtrecht#Stand#hereditary tenant
Erbteilung#Aufteilung eines Nachlasses unter die Erben#Recht#division of an estate
Esto mihi#7. Sonntag vor Ostern, Sonntag vor Aschermittwoch#Kalender#Quinquagesima
Estomihi#7. Sonntag vor Ostern, Sonntag vor Aschermittwoch#Kalender#Quinquagesima
ex adulterio#aus einem Ehebruch (geboren)#Latein#born of adultery
ex fornicatione#aus Unzucht, unehelich (geboren)#Latein#born of fornication
ex hac vita migravit#ist aus diesem Leben geschieden#Latein#departed this life
Exaudi#6. Sonntag nach Ostern, Sonntag vor Pfingsten#Kalender#Sunday after Ascension
extrema unctio#Letzte Ölung#Latein#extreme unction
faber#Schmied; auch Handwerker allgemein#Latein#smith; craftsman
faber ferrarius#Eisenschmied#Latein#blacksmith
faber lignarius#Zimmermann#Latein#carpenter
Fallsucht#Epilepsie#Krankheit#epilepsy
famulus#Knecht, Diener#Latein#servant
Färber#färbt Garn, Tuch und Stoffe#Beruf#dyer
Faulfieber#schweres Fieber, oft Typhus#Krankheit#putrid fever, typhus
Februarius#Februar#Latein#February
Feldscher#Wundarzt beim Militär#Beruf#army surgeon
fere#fast, beinahe#Latein#almost
feria#Wochentag; feria secunda: Montag#Latein#weekday
feria quarta#Mittwoch#Latein#Wednesday
feria quinta#Donnerstag#Latein#Thursday
feria secunda#Montag#Latein#Monday
feria sexta#Freitag#Latein#Friday
feria tertia#Dienstag#Latein#Tuesday
fil.#filius oder filia: Sohn oder Tochter#Abkürzung#son or daughter
filia#Tochter#Latein#daughter
Filiale#Tochterkirche einer Pfarrei#Kirche#chapel of ease
filius#Sohn#Latein#son
Firmung#Sakrament der Bestärkung in der katholischen Kirche#Kirche#confirmation
Fischer#lebt vom Fischfang#Beruf#fisherman
fl.#Gulden (florenus)#Abkürzung#florin
Fleckfieber#Flecktyphus, durch Läuse übertragen#Krankheit#typhus
Fleischhauer#Fleischer, Metzger#Beruf#butcher
fons baptismalis#Taufbrunnen, Taufstein#Latein#baptismal font
Fraisen#Krämpfe, besonders bei Kleinkindern#Krankheit#convulsions
Franzosen#Syphilis#Krankheit#syphilis
frater#Bruder#Latein#brother
frater consanguineus#Halbbruder mit demselben Vater#Latein#half-brother (same father)
frater germanus#leiblicher Bruder (gleiche Eltern)#Latein#full brother
frater uterinus#Halbbruder mit derselben Mutter#Latein#half-brother (same mother)
Freibrief#Urkunde über die Freilassung aus der Leibeigenschaft#Recht#charter of manumission
Freisasse#freier Bauer mit eigenem Land#Stand#freeholder
Friesel#fieberhafte Krankheit mit Bläschenausschlag#Krankheit#miliary fever
Fron#Dienst, den Bauern dem Herrn leisten mussten#Recht#corvée, socage
Frondienst#unbezahlte Arbeit für den Grundherrn#Recht#corvée
Fuder#Flüssigkeitsmaß für Wein, etwa 900 bis 1000 Liter; auch eine Wagenladung#Maß#tun; cartload
Fuhrmann#befördert Waren mit Pferd und Wagen#Beruf#carter, carrier
Fuß#altes Längenmaß, etwa 30 cm<br>ein Zwölftel der Rute#Maß#foot
Gärtner#Kleinstellenbesitzer mit Garten, oft Tagelöhner (Schlesien, Sachsen)#Stand#smallholder
gemelli#Zwillinge#Latein#twins
gemellus#Zwilling#Latein#twin
gener#Schwiegersohn#Latein#son-in-law
generosus#wohlgeboren (Anrede für Adlige)#Latein#well-born (noble title)
Gerber#macht aus Tierhäuten Leder#Beruf#tanner
Gerichtsbuch#Protokollbuch eines Gerichts mit Käufen, Erbteilungen und Verträgen#Recht#court book
Geschwisterkind#Cousin oder Cousine#Verwandtschaft#first cousin
Geselle#Handwerker nach der Lehre, vor der Meisterprüfung#Stand#journeyman
Gesinde#die Dienstboten eines Hauses#Stand#servants
gest.#gestorben#Abkürzung#died
get.#getauft#Abkürzung#baptized
Gevatter#Taufpate<br>auch: Freund, Nachbar#Verwandtschaft#godfather
Gevatterin#Taufpatin#Verwandtschaft#godmother
Gichter#Krämpfe bei Kindern#Krankheit#convulsions
Glaser#schneidet und setzt Glasscheiben ein#Beruf#glazier
glos#Schwägerin, Schwester des Ehemanns#Latein#sister-in-law
Göd#Pate (bairisch)#Verwandtschaft#godfather
Godel#Patin (bairisch)#Verwandtschaft#godmother
gr.#Groschen#Abkürzung#groschen
Gros#Zählmaß: 12 Dutzend = 144 Stück#Maß#gross
Groschen#Silbermünze, meist ein Vierundzwanzigstel Taler#Münze#groschen
großjährig#volljährig#Recht#of age
Grundherr#Herr über Land und die darauf sitzenden Bauern#Recht#landlord, seigneur
Gulden#Münze; in Süddeutschland 60 Kreuzer#Münze#florin, guilder
Gült#Abgabe von einem Grundstück#Recht#rent charge
Gürtler#Hersteller von Gürteln und Metallbeschlägen#Beruf#girdler
Gutsherr#Eigentümer eines Gutes mit Herrschaftsrechten#Recht#lord of the manor
h. l.#hujus loci: dieses Ortes, hiesig#Abkürzung#of this place
haeres#Erbe#Latein#heir
Häfner#Töpfer, Ofensetzer#Beruf#potter
Hafner#Töpfer, Ofensetzer#Beruf#potter
Hagestolz#alter Junggeselle#Stand#old bachelor
Halbbauer#Bauer mit einer halben Hufe#Stand#half-hide farmer
Hand- und Spanndienste#Frondienste mit der Hand oder mit Gespann#Recht#manual and team labour services
Handlohn#Abgabe beim Besitzwechsel eines Gutes#Recht#entry fine
Hausfrau#Ehefrau#Verwandtschaft#wife
Häusler#Kleinbauer mit Haus, aber ohne oder mit sehr wenig Land#Stand#cottager
Haustaufe#Taufe im Haus statt in der Kirche#Kirche#private baptism
häutige Bräune#Diphtherie#Krankheit#diphtheria
Hebamme#Geburtshelferin#Beruf#midwife
hebdomada#Woche#Latein#week
hebdomadarum#von ... Wochen (Altersangabe)#Latein#of ... weeks
Heiratsgut#Mitgift#Recht#dowry
Hektik#Auszehrung mit Fieber, oft Tuberkulose#Krankheit#hectic fever
Heller#kleinste Münze, meist ein halber Pfennig#Münze#farthing
heres#Erbe#Latein#heir
heri#gestern#Latein#yesterday
Hintersasse#abhängiger Bauer, der unter einem Grundherrn sitzt#Stand#dependent tenant
Hirte#hütet das Vieh, oft im Dienst der Gemeinde#Beruf#herdsman
Hitziges Fieber#hohes akutes Fieber#Krankheit#acute fever
hodie#heute#Latein#today
honesta#ehrbar (von einer Frau)#Latein#honourable (female)
honestus#ehrbar#Latein#honourable
hora#Stunde#Latein#hour
Hörige#abhängige, an die Scholle gebundene Bauern#Recht#bondmen
Hufe#bäuerliche Hofstelle mit dem zugehörigen Land<br>zugleich Flächenmaß, je nach Gegend 7 bis 15 Hektar#Maß#hide
Hüfner#Bauer mit einer ganzen Hufe#Stand#full farmer
Hufschmied#beschlägt Pferde mit Hufeisen#Beruf#farrier
hujus#dieses (Monats)#Latein#of this (month)
hujus loci#dieses Ortes, hiesig#Latein#of this place
humatus#beerdigt#Latein#interred
ibidem#ebenda#Latein#in the same place
idem#derselbe#Latein#the same
Idus#die Monatsmitte: der 13., im März, Mai, Juli und Oktober der 15.#Latein#ides
illeg.#illegitimus: unehelich#Abkürzung#illegitimate
illegitima#unehelich (von einem Mädchen)#Latein#illegitimate (female)
illegitimus#unehelich#Latein#illegitimate
in coemeterio#auf dem Friedhof#Latein#in the cemetery
in necessitate#in der Not; Nottaufe#Latein#in case of emergency (baptism)
in partu#bei der Geburt#Latein#in childbirth
in tertio gradu#im dritten Grad (der Verwandtschaft)#Latein#in the third degree
incola#Einwohner ohne Bürgerrecht#Latein#inhabitant
infans#Kind, kleines Kind<br>wörtlich: das nicht sprechen kann#Latein#infant
inquilinus#Hausgenosse, Mieter, Beisasse#Latein#lodger, tenant
Inste#Landarbeiter mit Wohnung auf dem Hof (Norddeutschland)#Stand#farm labourer
Inventar#Nachlassverzeichnis#Recht#inventory
Invocavit#1. Sonntag der Fastenzeit#Kalender#first Sunday in Lent
Inwohner#Einwohner ohne eigenes Haus, Mieter#Stand#lodger
Januarius#Januar#Latein#January
Jgfr.#Jungfrau, ledige Frau#Abkürzung#unmarried woman
Jgsl.#Junggeselle#Abkürzung#bachelor
Joch#Flächenmaß, was ein Ochsengespann an einem Tag pflügt, etwa 0,5 Hektar#Maß#yoke (land measure)
Johannis#Johannistag, 24. Juni#Kalender#Midsummer Day
Jubilate#3. Sonntag nach Ostern#Kalender#third Sunday after Easter
Judica#5. Sonntag der Fastenzeit#Kalender#fifth Sunday in Lent
Julius#Juli#Latein#July
Jungfer#ledige Frau#Stand#unmarried woman, spinster
Junggeselle#lediger Mann; auch Handwerksgeselle#Stand#bachelor; journeyman
Junius#Juni#Latein#June
juvenis#junger Mann, Junggeselle#Latein#young man, bachelor
Kalendae#der erste Tag des Monats im römischen Kalender#Latein#calends, first day of the month
kaltes Fieber#Wechselfieber, Malaria#Krankheit#ague, malaria
Kanne#Flüssigkeitsmaß, etwa 1 bis 2 Liter#Maß#can, quart
Kantor#Leiter der Kirchenmusik, oft zugleich Lehrer#Kirche#cantor
Kärrner#Fuhrmann mit einem Karren#Beruf#carter
Kätner#Inhaber einer Kate, Kleinbauer#Stand#cottager
Kaufbrief#Kaufurkunde#Recht#deed of sale
Kekule-Nummer#Nummer in der Ahnentafel: der Vater hat die doppelte Nummer des Kindes, die Mutter die doppelte plus eins#Genealogie#Ahnentafel number
Kesselflicker#wandernder Handwerker, der Kessel und Töpfe ausbessert#Beruf#tinker
Kindbettfieber#Wochenbettfieber nach einer Geburt#Krankheit#puerperal fever
Kirchenbuch#Register der Taufen, Trauungen und Begräbnisse einer Pfarrei#Genealogie#parish register
Kirchgang#erster Kirchgang der Mutter nach der Geburt (Aussegnung)#Kirche#churching
Kirchspiel#Pfarrbezirk, Pfarrei#Kirche#parish
Klafter#Längenmaß der ausgespannten Arme, etwa 1,8 m<br>auch Raummaß für Holz#Maß#fathom
Knecht#Dienstbote auf dem Hof#Stand#farmhand
Kodizill#Nachtrag zu einem Testament#Recht#codicil
Köhler#Holzkohlenbrenner#Beruf#charcoal burner
Kommunikant#Teilnehmer am Abendmahl#Kirche#communicant
Konfirmation#Einsegnung der Jugendlichen in der evangelischen Kirche#Kirche#confirmation
Kopulation#Trauung#Kirche#marriage
Kossät#Kleinbauer, Kätner (Brandenburg, Pommern)#Stand#cottager
Krämer#Kleinhändler, Ladenbesitzer#Beruf#grocer, shopkeeper
Kreuzer#kleine Münze, ein Sechzigstel Gulden#Münze#kreuzer
Kurator#Pfleger, Vermögensverwalter#Recht#curator
Kürschner#verarbeitet Pelze#Beruf#furrier
Küster#Kirchendiener, Mesner#Beruf#sexton
Laetare#4. Sonntag der Fastenzeit#Kalender#fourth Sunday in Lent
lanio#Fleischer, Metzger#Latein#butcher
Laudemium#Abgabe beim Besitzwechsel eines Hofes#Recht#relief, entry fine
lavacrum#Taufbad, Taufe#Latein#font, baptism
leg.#legitimus: ehelich#Abkürzung#legitimate
legitima#ehelich (von einem Mädchen)#Latein#legitimate (female)
legitimatus#nachträglich für ehelich erklärt, meist durch spätere Heirat der Eltern#Latein#legitimized
legitimus#ehelich#Latein#legitimate
Lehen#vom Lehnsherrn verliehenes Gut#Recht#fief
Lehnsherr#verleiht ein Lehen#Recht#feudal lord
Lehrjunge#Lehrling#Stand#apprentice
Leibeigener#unfreier, an den Herrn gebundener Bauer#Stand#serf
Leibeigenschaft#persönliche Unfreiheit des Bauern#Recht#serfdom
Leibgedinge#Versorgung auf Lebenszeit, Altenteil; auch Witwengut#Recht#life annuity, jointure
Leibzucht#lebenslanges Nutzungsrecht, Altenteil#Recht#life interest
Leichenpredigt#gedruckte Predigt zur Beerdigung, oft mit Lebenslauf#Kirche#funeral sermon
Leineweber#Weber von Leinen#Beruf#linen weaver
levans#Pate, der das Kind aus dem Taufbecken hebt#Latein#sponsor
levir#Schwager, Bruder des Ehemanns#Latein#brother-in-law
liberi#Kinder#Latein#children
Lichtmess#Mariä Lichtmess, 2. Februar; Dienstbotentermin#Kalender#Candlemas
Lohgerber#Gerber, der Häute mit Eichenlohe gerbt#Beruf#tanner
Lot#Gewicht: ein Zweiunddreißigstel Pfund, etwa 15 g#Gewicht#half ounce
ludimagister#Schulmeister, Lehrer#Latein#schoolmaster
ludirector#Schulmeister, Lehrer#Latein#schoolmaster
Lues#Syphilis#Krankheit#syphilis
Lungensucht#Lungentuberkulose#Krankheit#pulmonary consumption
lustricus#zur Taufe gehörig; dies lustricus: Tauftag#Latein#baptismal
Magd#Dienstbotin#Stand#maid
Mage#Verwandter#Verwandtschaft#kinsman
Majus#Mai#Latein#May
Malter#altes Hohlmaß für Getreide#Maß#malter
Mandel#Zählmaß: 15 Stück#Maß#fifteen
mane#morgens#Latein#in the morning
Mariengroschen#Groschen mit Marienbild (Niedersachsen, Westfalen)#Münze#Mariengroschen
maritus#Ehemann#Latein#husband
Mark#Gewicht für Edelmetall, etwa 234 g (Kölner Mark); später Münze#Gewicht#mark
Martini#Martinstag, 11. November; oft Zins- und Dienstbotentermin#Kalender#Martinmas
Martius#März#Latein#March
Masern#Masern#Krankheit#measles
Maß#Flüssigkeitsmaß, in Bayern etwa 1 Liter#Maß#litre measure
mater#Mutter#Latein#mother
matertera#Tante mütterlicherseits, Mutterschwester#Latein#maternal aunt
matrimonio juncti#in der Ehe verbunden#Latein#joined in marriage
matrimonium#Ehe#Latein#marriage
matrina#Taufpatin#Latein#godmother
Maurer#errichtet Mauerwerk#Beruf#mason
media nocte#um Mitternacht#Latein#at midnight
Meier#Verwalter eines Hofes; auch Pächter eines Meierhofs#Stand#steward, tenant farmer
Meile#Wegemaß; die deutsche Meile etwa 7,5 km#Maß#German mile
Meister#Handwerker mit Meisterrecht#Stand#master craftsman
mendicus#Bettler#Latein#beggar
mensis#Monat#Latein#month
mensium#von ... Monaten (Altersangabe)#Latein#of ... months
mercenarius#Tagelöhner, Lohnarbeiter#Latein#hired labourer
meridie#mittags#Latein#at noon
Mesner#Küster, Kirchendiener#Beruf#sexton, sacristan
Metze#kleines Hohlmaß für Getreide; auch der Mahllohn des Müllers#Maß#peck; miller's toll
Metzger#Fleischer#Beruf#butcher
Michaelis#Michaelistag, 29. September; alter Zins- und Gesindetermin#Kalender#Michaelmas
miles#Soldat#Latein#soldier
minderjährig#noch nicht volljährig#Recht#under age
Misericordias Domini#2. Sonntag nach Ostern#Kalender#second Sunday after Easter
Mitgift#Aussteuer, Heiratsgut der Braut#Recht#dowry
molitor#Müller#Latein#miller
Morgen#Flächenmaß: so viel Land, wie ein Gespann an einem Vormittag pflügt<br>etwa 0,25 bis 0,35 Hektar#Maß#morning (land measure)
Morgengabe#Geschenk des Ehemanns an die Frau am Morgen nach der Hochzeit#Recht#morning gift
mors#Tod#Latein#death
mortinatus#tot geboren#Latein#stillborn
mortua#tot, gestorben (von einer Frau)#Latein#dead (female)
mortuus#tot, gestorben#Latein#dead
Mstr.#Meister#Abkürzung#master
Muhme#Tante, besonders die Schwester der Mutter#Verwandtschaft#aunt
Müller#betreibt eine Mühle#Beruf#miller
Mündel#Person unter Vormundschaft#Recht#ward
N. N.#nomen nescio: Name unbekannt#Abkürzung#name unknown
Nagelschmied#stellt Nägel her#Beruf#nailsmith
nata#geboren (von einem Mädchen)#Latein#born (female)
nativitas#Geburt#Latein#birth
Nativitas Domini#Christi Geburt, Weihnachten#Latein#Christmas
naturalis#natürlich; filius naturalis: leibliches, oft uneheliches Kind#Latein#natural (often illegitimate)
natus#geboren#Latein#born
natus mortuus#tot geboren#Latein#stillborn
Neffe#Sohn eines Geschwisters; früher auch Enkel#Verwandtschaft#nephew
nepos#Enkel; auch Neffe#Latein#grandson; nephew
neptis#Enkelin; auch Nichte#Latein#granddaughter; niece
Nervenfieber#Typhus#Krankheit#typhoid fever
Nichte#Tochter eines Geschwisters#Verwandtschaft#niece
nobilis#adlig, Adliger#Latein#noble
nocte#nachts#Latein#at night
nomen nescio#den Namen weiß ich nicht#Latein#name unknown
Nonae#der 5. Tag des Monats, im März, Mai, Juli und Oktober der 7.#Latein#nones
notha#uneheliche Tochter#Latein#illegitimate daughter
nothus#unehelicher Sohn, Bastard#Latein#illegitimate son
Nottaufe#Taufe in Lebensgefahr, auch durch Hebamme oder Laien#Kirche#emergency baptism
November#November; Abkürzung 9bris oder 9ber#Latein#November
noverca#Stiefmutter#Latein#stepmother
nurus#Schwiegertochter#Latein#daughter-in-law
o.#obiit: gestorben#Abkürzung#died
ob.#obiit: gestorben#Abkürzung#died
obiit#er/sie ist gestorben#Latein#died
obitus#Tod, Hinscheiden#Latein#death
obstetrix#Hebamme#Latein#midwife
occisus#getötet, erschlagen#Latein#killed
October#Oktober; Abkürzung 8bris oder 8ber#Latein#October
Oculi#3. Sonntag der Fastenzeit#Kalender#third Sunday in Lent
Oheim#Onkel, besonders der Bruder der Mutter#Verwandtschaft#uncle
Ohm#Onkel#Verwandtschaft#uncle
Ohm#Flüssigkeitsmaß für Wein, etwa 130 bis 160 Liter#Maß#aam
olim#einst, früher; auch: verstorben#Latein#formerly; the late
omnibus sacramentis munitus#mit allen Sterbesakramenten versehen#Latein#fortified with all the sacraments
operarius#Tagelöhner, Arbeiter#Latein#labourer
opifex#Handwerker#Latein#craftsman
opilio#Schäfer#Latein#shepherd
orphanus#Waise#Latein#orphan
Ortssippenbuch#Zusammenstellung aller Familien eines Ortes aus den Kirchenbüchern#Genealogie#local family book
p.#pater: Vater; oder patrinus: Pate#Abkürzung#father; godfather
p. m.#piae memoriae: seligen Angedenkens, verstorben#Abkürzung#of pious memory, the late
Palmarum#Palmsonntag, Sonntag vor Ostern#Kalender#Palm Sunday
Parentation#Trauerrede, Leichenpredigt#Kirche#funeral oration
parentes#Eltern#Latein#parents
parochus#Pfarrer#Latein#parish priest
partus#Geburt, Niederkunft#Latein#childbirth
Pascha#Ostern#Latein#Easter
pastor#Hirte; auch Pfarrer#Latein#shepherd; pastor
Pate#Taufzeuge#Verwandtschaft#godfather
pater#Vater#Latein#father
pater putativus#mutmaßlicher, angegebener Vater#Latein#putative father
Patin#Taufzeugin#Verwandtschaft#godmother
patrinus#Taufpate#Latein#godfather
patruelis#Vetter väterlicherseits, Sohn des Vaterbruders#Latein#paternal cousin
patruus#Onkel väterlicherseits, Vaterbruder#Latein#paternal uncle
pauper#arm; Armer#Latein#poor
Pentecoste#Pfingsten#Latein#Pentecost
peregrinus#Fremder, Pilger#Latein#stranger, pilgrim
Pest#Seuche, durch Flöhe übertragen#Krankheit#plague
peste#an der Pest#Latein#of the plague
Pfarrer#Seelsorger einer Pfarrei#Kirche#parish priest, minister
Pfennig#kleine Münze, meist ein Zwölftel Groschen#Münze#penny
Pfund#Gewicht, je nach Ort etwa 460 bis 560 g#Gewicht#pound
piae memoriae#seligen Angedenkens, verstorben#Latein#of pious memory, the late
pie in Domino obiit#ist fromm im Herrn entschlafen#Latein#died piously in the Lord
piscator#Fischer#Latein#fisherman
pistor#Bäcker#Latein#baker
Podagra#Gicht am Fuß#Krankheit#gout
Posamentierer#Hersteller von Borten, Quasten und Schnüren#Beruf#lace and trimming maker
posthumus#nach dem Tod des Vaters geboren#Latein#posthumous
praenobilis#hochedel (Anrede)#Latein#most noble (title)
praesentibus testibus#in Gegenwart der Zeugen#Latein#in the presence of witnesses
privigna#Stieftochter#Latein#stepdaughter
privignus#Stiefsohn#Latein#stepson
proavia#Urgroßmutter#Latein#great-grandmother
proavus#Urgroßvater#Latein#great-grandfather
Proband#Person, von der eine Ahnentafel ausgeht#Genealogie#proband, subject
proclamati#aufgeboten#Latein#banns published
proclamatio#Aufgebot#Latein#banns
Proklamation#Aufgebot#Kirche#banns
proles#Nachkommenschaft, Kind#Latein#offspring
pronepos#Urenkel#Latein#great-grandson
pudica#ehrbar, keusch (von einer Braut)#Latein#chaste
puella#Mädchen#Latein#girl
puer#Knabe, Kind#Latein#boy, child
puerpera#Wöchnerin, Frau im Kindbett#Latein#woman in childbed
pupillus#Mündel, vaterlose Waise#Latein#ward
Quart#Flüssigkeitsmaß, etwa 1 Liter#Maß#quart
Quasimodogeniti#1. Sonntag nach Ostern, Weißer Sonntag#Kalender#first Sunday after Easter
Quatember#vierteljährliche Fasttage, zugleich Zahltermine#Kalender#Ember days
Quentchen#Gewicht: ein Viertel Lot, etwa 4 g#Gewicht#dram
Quinquagesimae#7. Sonntag vor Ostern (Estomihi)#Kalender#Quinquagesima
quondam#weiland, verstorben (vor dem Namen)#Latein#the late
Rademacher#Stellmacher, Wagner#Beruf#wheelwright
Realteilung#Erbbrauch, bei dem der Besitz unter alle Erben geteilt wird#Recht#partible inheritance
Reichstaler#Rechnungsmünze des Reiches, meist 24 gute Groschen#Münze#rixdollar
relicta#Hinterbliebene, Witwe#Latein#widow
relictus#Hinterbliebener, Witwer#Latein#widower
Reminiscere#2. Sonntag der Fastenzeit#Kalender#second Sunday in Lent
renata#wiedergeboren, d. h. getauft (von einem Mädchen)#Latein#reborn, i.e. baptized (female)
renatus#wiedergeboren, d. h. getauft#Latein#reborn, i.e. baptized
Riemer#Hersteller von Lederriemen und Zaumzeug#Beruf#strap maker
Rogate#5. Sonntag nach Ostern#Kalender#fifth Sunday after Easter
Rote Ruhr#Ruhr mit blutigem Durchfall#Krankheit#bloody flux, dysentery
Rotlauf#Wundrose, Erysipel#Krankheit#erysipelas
rthl.#Reichstaler#Abkürzung#rixdollar
Ruhr#schwere Durchfallerkrankung#Krankheit#dysentery
rusticus#Bauer, Landmann#Latein#peasant
Rute#Längenmaß, etwa 3 bis 5 m#Maß#rod
sabbatum#Samstag, Sonnabend#Latein#Saturday
sacerdos#Priester#Latein#priest
sacramentis provisus#mit den Sterbesakramenten versehen#Latein#having received the last rites
sacro fonte#aus dem heiligen Taufbrunnen#Latein#from the sacred font
sartor#Schneider#Latein#tailor
Sattler#Hersteller von Sätteln und Geschirr#Beruf#saddler
Schäfer#hütet Schafe#Beruf#shepherd
Scharfrichter#Henker, vollstreckte Todesurteile#Beruf#executioner
Scharlach#Scharlachfieber#Krankheit#scarlet fever
Scheffel#Hohlmaß für Getreide, etwa 50 bis 220 Liter#Maß#bushel
Schilling#Münze, meist 12 Pfennig#Münze#shilling
Schinder#Abdecker#Beruf#knacker
Schlagfluss#Schlaganfall#Krankheit#apoplexy, stroke
Schmied#Handwerker, der Metall schmiedet#Beruf#smith
Schneider#fertigt Kleidung#Beruf#tailor
Schnur#Schwiegertochter#Verwandtschaft#daughter-in-law
Schock#Zählmaß: 60 Stück#Maß#threescore
Schröter#lud Fässer auf und ab, Fasszieher#Beruf#drayman
Schultheiß#Dorfvorsteher, Gemeindevorsteher#Beruf#village mayor
Schulze#Dorfvorsteher#Beruf#village headman
Schuster#Schuhmacher#Beruf#shoemaker
Schwager#Bruder des Ehegatten oder Ehemann der Schwester#Verwandtschaft#brother-in-law
Schwäher#Schwiegervater#Verwandtschaft#father-in-law
Schwämmchen#Mundsoor bei Säuglingen#Krankheit#thrush
Schwieger#Schwiegermutter#Verwandtschaft#mother-in-law
Schwindsucht#Tuberkulose#Krankheit#consumption, tuberculosis
Sechswöchnerin#Wöchnerin in den ersten sechs Wochen nach der Geburt#Kirche#woman in childbed
Seelenregister#Verzeichnis aller Gemeindemitglieder nach Haushalten#Genealogie#parish census
Seifensieder#stellt Seife und Kerzen her#Beruf#soap boiler
Seiler#dreht Seile und Taue#Beruf#ropemaker
Seitenstechen#Rippenfell- oder Lungenentzündung#Krankheit#pleurisy
sel.#selig, verstorben#Abkürzung#the late
senex#Greis, alter Mann#Latein#old man
senio confectus#an Altersschwäche gestorben#Latein#worn out by old age
sep.#sepultus: begraben#Abkürzung#buried
sepelivi#ich habe begraben (Formel des Pfarrers)#Latein#I buried
September#September; Abkürzung 7bris oder 7ber#Latein#September
Septuagesimae#9. Sonntag vor Ostern#Kalender#Septuagesima
sepulta#begraben (von einer Frau)#Latein#buried (female)
sepultura#Begräbnis#Latein#burial
sepultus#begraben#Latein#buried
servus#Knecht, Diener; auch Leibeigener#Latein#servant; serf
Sexagesimae#8. Sonntag vor Ostern#Kalender#Sexagesima
Simmer#Hohlmaß für Getreide (Südwestdeutschland)#Maß#dry measure
socer#Schwiegervater#Latein#father-in-law
socrus#Schwiegermutter#Latein#mother-in-law
soror#Schwester#Latein#sister
sponsa#Braut#Latein#bride
sponsalia#Verlöbnis, Verlobung#Latein#betrothal
sponsus#Bräutigam#Latein#bridegroom
spuria#uneheliche Tochter, Vater unbekannt#Latein#illegitimate daughter, father unknown
spurius#unehelich, von unbekanntem Vater#Latein#illegitimate, father unknown
sq.#sequens: folgend#Abkürzung#following
Stammtafel#Aufstellung aller Nachkommen eines Stammvaters#Genealogie#descendant chart
Status animarum#Seelenregister, Verzeichnis der Gemeindemitglieder#Latein#parish census
Steckfluss#Erstickung durch Schleim, Lungenödem#Krankheit#suffocative catarrh
Steinmetz#behaut Werksteine#Beruf#stonemason
Stellmacher#Wagner, Hersteller von Wagen und Rädern#Beruf#wheelwright
Sterbfall#Abgabe an den Herrn beim Tod eines Hörigen#Recht#heriot
Stickfluss#Erstickung durch Schleim, Lungenödem#Krankheit#suffocative catarrh
Stickhusten#Keuchhusten#Krankheit#whooping cough
Stiefkind#Kind des Ehegatten aus einer früheren Verbindung#Verwandtschaft#stepchild
Stiege#Zählmaß: 20 Stück#Maß#score
Strumpfwirker#stellt Strümpfe auf dem Wirkstuhl her#Beruf#stocking knitter
sub conditione#unter Vorbehalt (bedingte Taufe, wenn unklar ist, ob schon getauft wurde)#Latein#conditionally
subito#plötzlich#Latein#suddenly
submersus#ertrunken#Latein#drowned
Superintendent#leitender Geistlicher eines evangelischen Kirchenkreises#Kirche#superintendent
susceptor#Taufpate, der das Kind aus der Taufe hebt#Latein#sponsor, godfather
susceptrix#Taufpatin, die das Kind aus der Taufe hebt#Latein#sponsor, godmother
sutor#Schuster#Latein#shoemaker
Tagelöhner#Arbeiter, der im Tagelohn arbeitet#Stand#day labourer
Tagwerk#Flächenmaß, was an einem Tag bearbeitet werden kann, etwa 0,34 Hektar#Maß#day's work (land measure)
Taler#große Silbermünze; in Norddeutschland 24 Groschen#Münze#thaler
test.#testes: Zeugen#Abkürzung#witnesses
Testament#letztwillige Verfügung#Recht#will, testament
testes#Zeugen#Latein#witnesses
testis#Zeuge#Latein#witness
textor#Weber#Latein#weaver
Töpfer#stellt Tongeschirr her#Beruf#potter
Trinitatis#Dreifaltigkeitssonntag, Sonntag nach Pfingsten#Latein#Trinity Sunday
Tuchmacher#webt Wolltuch#Beruf#clothier
tumulatus#bestattet#Latein#entombed
tutor#Vormund#Latein#guardian
unehel.#unehelich#Abkürzung#illegitimate
Urahn#Urgroßvater; allgemein ferner Vorfahr#Verwandtschaft#great-grandfather; remote ancestor
ut supra#wie oben#Latein#as above
ux.#uxor: Ehefrau#Abkürzung#wife
uxor#Ehefrau#Latein#wife
vagus#umherziehend, Landstreicher#Latein#vagrant
vespere#abends#Latein#in the evening
Vetter#Cousin; früher auch Onkel väterlicherseits#Verwandtschaft#cousin
Vetterin#Cousine#Verwandtschaft#female cousin
viaticum#Wegzehrung, letzte Kommunion vor dem Tod#Latein#viaticum
vid.#vidua oder viduus: Witwe oder Witwer#Abkürzung#widow or widower
vidua#Witwe#Latein#widow
viduus#Witwer#Latein#widower
Viertel#Hohl- oder Flüssigkeitsmaß, der vierte Teil eines größeren Maßes#Maß#quarter
villicus#Meier, Gutsverwalter#Latein#steward, reeve
virgo#Jungfrau, ledige Frau#Latein#virgin, unmarried woman
vitricus#Stiefvater#Latein#stepfather
Vogt#Verwalter, Aufseher im Dienst eines Herrn#Beruf#bailiff, reeve
Vollbauer#Bauer mit vollem Hof, ganzer Hufe#Stand#full farmer
Vorkind#Kind aus einer früheren Ehe#Verwandtschaft#child of a former marriage
Vormund#gesetzlicher Vertreter eines Unmündigen#Recht#guardian
Vormundschaft#Sorge eines Vormunds für einen Unmündigen#Recht#guardianship
Wagner#Stellmacher, Hersteller von Wagen und Rädern#Beruf#wheelwright
Waise#Kind, dessen Eltern oder ein Elternteil gestorben sind#Verwandtschaft#orphan
Walpurgis#1. Mai#Kalender#May Day
Wassersucht#Ödem, Wasseransammlung im Körper#Krankheit#dropsy
Weber#webt Stoffe#Beruf#weaver
Wechselfieber#Malaria#Krankheit#ague, malaria
weil.#weiland: verstorben#Abkürzung#the late
weiland#einst; vor einem Namen: verstorben#Verwandtschaft#the late
Weißgerber#gerbt feine Felle mit Alaun zu hellem Leder#Beruf#tawer
Witwe#Frau, deren Ehemann gestorben ist#Stand#widow
Witwer#Mann, dessen Ehefrau gestorben ist#Stand#widower
Wundarzt#Chirurg ohne Universitätsstudium#Beruf#surgeon
Wwe.#Witwe#Abkürzung#widow
Wwr.#Witwer#Abkürzung#widower
Xber#Dezember#Abkürzung#December
Xbris#Decembris: des Dezember (X = 10)#Abkürzung#December
xr.#Kreuzer#Abkürzung#kreuzer
Zahnen#Tod während des Zahnens, meist Krämpfe oder Fieber#Krankheit#teething
Zehnt#Abgabe des zehnten Teils der Ernte#Recht#tithe
Zeidler#Waldbienenzüchter#Beruf#forest beekeeper
Zentner#Gewicht: 100 Pfund, früher oft 110 Pfund#Gewicht#hundredweight
Ziegler#brennt Ziegel#Beruf#brickmaker
Zimmermann#Handwerker für Holzbau und Dachstühle#Beruf#carpenter
Zinngießer#gießt Geschirr aus Zinn#Beruf#pewterer
Zins#regelmäßige Abgabe an den Grundherrn#Recht#rent, quitrent
Zoll#altes Längenmaß, ein Zwölftel Fuß, etwa 2,5 cm#Maß#inch
Zöllner#erhebt Zoll#Beruf#toll collector
