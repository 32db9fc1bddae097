Sippenkompass - Lexikondatei
<Title>#A#B#C#D
Müller#Bäcker

<Ende Zeilentabelle>
x#y
