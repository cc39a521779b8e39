{ attendu : ligne 3 : « Min » est un mot réservé de W : il ne peut pas servir de nom, choisissez-en un autre }
SOIENT
  Min, Max DES ENTIERS;
DEBUT
  Min := 1
FIN
