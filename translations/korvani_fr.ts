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
    <name>app::TAm</name>
    <message>
        <source>Die Installationsdatei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.</source>
        <translation>Le fichier d'installation « %1 » est manquant ou illisible. Le programme démarre sans les textes de la fenêtre de démarrage ; veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>editor::PictureInfoPanel</name>
    <message>
        <source>Beschreibung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateidatum:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildmanipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation type="unfinished">Nouvelle image</translation>
    </message>
    <message>
        <source>Neu aus Zwischenablage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilderserie speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild frei nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild frei nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild horizontal wenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation type="unfinished">Modifier la taille</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation type="unfinished">Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder einlesen abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale Kantenlänge von 3600 Pixeln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Arbeitsordner des Programms konnte nicht angelegt werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht lesbare Dateien übersprungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaubilder (Thumbnails) werden erzeugt!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%  Bitte warten...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen geführt und gespeichert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zwischenablage ist leer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in einem anderen Programm und wählen Sie dort &quot;Kopieren&quot; (Strg+C). Wählen Sie danach erneut &quot;Neu aus Zwischenablage&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das neue Bild konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>existiert bereits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Möchten Sie es ersetzen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wurde gespeichert!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei speichern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bilder wurden gespeichert!</source>
        <translation type="unfinished"></translation>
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
