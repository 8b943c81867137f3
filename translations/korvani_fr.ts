<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>StartWindowTexts</name>
    <message>
        <source>Die Datei %1 fehlt.</source>
        <translation>Le fichier %1 est manquant.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>editor::TRotateForm</name>
    <message>
        <source>Bild drehen</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach links</source>
        <translation>Faites pivoter l&apos;image actuelle vers la gauche</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach rechts</source>
        <translation>Faites pivoter l&apos;image actuelle vers la droite</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard</name>
    <message>
        <source>Speichern?</source>
        <translation>Enregistrer ?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION :</translation>
    </message>
    <message>
        <source>Sie haben die Änderungen noch nicht gespeichert!</source>
        <translation>Vous n&apos;avez pas encore enregistré les modifications !</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern?</source>
        <translation>Enregistrer les modifications maintenant ?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard2</name>
    <message>
        <source>Bilder speichern?</source>
        <translation>Enregistrer les images ?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION :</translation>
    </message>
    <message>
        <source>Alle Bilder überschreiben</source>
        <translation>Remplacer toutes les images</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>editor::TSizeForm</name>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Breite in Pixel</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>Höhe in Pixel</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Feste Formate</source>
        <translation>Formats fixes</translation>
    </message>
    <message>
        <source>Bildformat auswählen</source>
        <translation>Choisir le format de l&apos;image</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Breite in mm</source>
        <translation>Largeur en mm</translation>
    </message>
    <message>
        <source>Höhe in mm</source>
        <translation>Hauteur en mm</translation>
    </message>
    <message>
        <source>Breite in inch</source>
        <translation>Largeur en pouces</translation>
    </message>
    <message>
        <source>Höhe in inch</source>
        <translation>Hauteur en pouces</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Largeur en cm</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Hauteur en cm</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Bild Größe</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!</source>
        <translation>Votre image dépasse la taille maximale autorisée. Veuillez choisir des valeurs plus petites !</translation>
    </message>
</context>
</TS>
