Sippenkompass - Lexikondatei

Pate#Taufzeuge#Verwandtschaft#godfather
Abdecker#Schinder<br>Beruf#Beruf#knacker
