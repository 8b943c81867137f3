<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>StartWindowTexts</name>
    <message>
        <source>Die Datei %1 fehlt.</source>
        <translation>The file %1 is missing.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>editor::TRotateForm</name>
    <message>
        <source>Bild drehen</source>
        <translation>Rotate picture</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach links</source>
        <translation>Rotate the current picture to the left</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach rechts</source>
        <translation>Rotate the current picture to the right</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard</name>
    <message>
        <source>Speichern?</source>
        <translation>Save?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION:</translation>
    </message>
    <message>
        <source>Sie haben die Änderungen noch nicht gespeichert!</source>
        <translation>You have not saved your changes yet!</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern?</source>
        <translation>Save the changes now?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Don&apos;t save</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard2</name>
    <message>
        <source>Bilder speichern?</source>
        <translation>Save pictures?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENTION:</translation>
    </message>
    <message>
        <source>Alle Bilder überschreiben</source>
        <translation>Overwrite all pictures</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Width in pixels</translation>
    </message>
    <message>
        <source>Höhe in Pixel</source>
        <translation>Height in pixels</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Feste Formate</source>
        <translation>Fixed formats</translation>
    </message>
    <message>
        <source>Bildformat auswählen</source>
        <translation>Choose picture format</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Breite in mm</source>
        <translation>Width in mm</translation>
    </message>
    <message>
        <source>Höhe in mm</source>
        <translation>Height in mm</translation>
    </message>
    <message>
        <source>Breite in inch</source>
        <translation>Width in inches</translation>
    </message>
    <message>
        <source>Höhe in inch</source>
        <translation>Height in inches</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Width in cm</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Height in cm</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>Bild Größe</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!</source>
        <translation>Your picture exceeds the largest picture size allowed. Please choose smaller values!</translation>
    </message>
</context>
</TS>
