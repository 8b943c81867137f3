<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neue Einstellungen werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attention: the program will now close - all unsaved data will be lost! The new settings take effect the next time the program starts! Close the program?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Programmfarben werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attention: the program will now close - all unsaved data will be lost! The new program colours take effect the next time the program starts! Close the program?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Sparche wird beim Programmstart übernommen! Programm beenden?</source>
        <translation>Attention: the program will now close - all unsaved data will be lost! The new language takes effect when the program starts! Close the program?</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht in &quot;%1&quot; gespeichert werden (%2), deshalb bleibt das Programm geöffnet.</source>
        <translation>The setting could not be saved in &quot;%1&quot; (%2), so the program stays open.</translation>
    </message>
</context>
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
    <name>app::TAm</name>
    <message>
        <source>Die Installationsdatei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.</source>
        <translation>The installation file &quot;%1&quot; is missing or cannot be read. The program starts without the texts of the start window; please install the program again.</translation>
    </message>
</context>
<context>
    <name>app::TMetricInchForm</name>
    <message>
        <source>Bitte wählen Sie die Maßeinheit für das Drucken:</source>
        <translation>Please choose the unit of measure for printing:</translation>
    </message>
</context>
<context>
    <name>app::TProgramModeForm</name>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Basic program settings</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Ribbon Programm Design</source>
        <translation>Ribbon program design</translation>
    </message>
    <message>
        <source>Standard Programm Design (Empfohlen)</source>
        <translation>Standard program design (recommended)</translation>
    </message>
    <message>
        <source>Große Schriftarten verwenden</source>
        <translation>Use large fonts</translation>
    </message>
    <message>
        <source>Dieses Fenster beim Programmstart nicht mehr anzeigen</source>
        <translation>Do not show this window again when the program starts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>app::TProgramScaleForm</name>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Program scaling</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scaling:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>app::TProgrammColorForm</name>
    <message>
        <source>Standard (Blau)</source>
        <translation>Standard (blue)</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <translation>Windows standard</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Program colours</translation>
    </message>
    <message>
        <source>Farben das Programms festlegen</source>
        <translation>Set the program colours</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>editor::PictureInfoPanel</name>
    <message>
        <source>Beschreibung:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Date taken:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Dateidatum:</source>
        <translation>File date:</translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bildrotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Bildmanipulation</source>
        <translation>Picture editing</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>Neu aus Zwischenablage</source>
        <translation>New from clipboard</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Open picture series</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bilderserie speichern</source>
        <translation>Save picture series</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Undo editing</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Bild nach links drehen</source>
        <translation>Rotate picture left</translation>
    </message>
    <message>
        <source>Bild nach rechts drehen</source>
        <translation>Rotate picture right</translation>
    </message>
    <message>
        <source>Bild frei nach rechts drehen</source>
        <translation>Rotate picture freely to the right</translation>
    </message>
    <message>
        <source>Bild frei nach links drehen</source>
        <translation>Rotate picture freely to the left</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate picture by 180°</translation>
    </message>
    <message>
        <source>Bild horizontal wenden</source>
        <translation>Mirror picture horizontally</translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation>Flip picture vertically</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation>Undo picture editing</translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation>Command bar</translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation>Rotate picture</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation>Mirror picture</translation>
    </message>
    <message>
        <source>Bilder einlesen abbrechen</source>
        <translation>Stop reading pictures</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale Kantenlänge von 3600 Pixeln.</source>
        <translation>The picture was reduced for better performance to at most 3600 pixels on its longer side.</translation>
    </message>
    <message>
        <source>Der Arbeitsordner des Programms konnte nicht angelegt werden:</source>
        <translation>The program&apos;s working folder could not be created:</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:</source>
        <translation>The picture could not be read:</translation>
    </message>
    <message>
        <source>Nicht lesbare Dateien übersprungen:</source>
        <translation>Unreadable files skipped:</translation>
    </message>
    <message>
        <source>Vorschaubilder (Thumbnails) werden erzeugt!</source>
        <translation>Creating thumbnails!</translation>
    </message>
    <message>
        <source>%  Bitte warten...</source>
        <translation>%  Please wait...</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>This is the folder for edited pictures. You cannot open edited pictures for editing again! Please choose another folder!</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>This is the folder for edited pictures. You cannot open edited pictures for editing again! Please choose another folder!</translation>
    </message>
    <message>
        <source>Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen geführt und gespeichert:</source>
        <translation>Some file names differ only in upper and lower case. So that no file overwrites another, these pictures are kept and saved under new names:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Die Zwischenablage ist leer!</source>
        <translation>The Clipboard is empty!</translation>
    </message>
    <message>
        <source>Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in einem anderen Programm und wählen Sie dort &quot;Kopieren&quot; (Strg+C). Wählen Sie danach erneut &quot;Neu aus Zwischenablage&quot;.</source>
        <translation>First copy a picture to the clipboard: select it in another program and choose &quot;Copy&quot; (Ctrl+C) there. Then choose &quot;New from clipboard&quot; again.</translation>
    </message>
    <message>
        <source>Das neue Bild konnte nicht angelegt werden.</source>
        <translation>The new picture could not be created.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>existiert bereits.</source>
        <translation>already exists.</translation>
    </message>
    <message>
        <source>Möchten Sie es ersetzen?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:</source>
        <translation>The picture could not be saved:</translation>
    </message>
    <message>
        <source>Bild wurde gespeichert!</source>
        <translation>Picture saved!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!</source>
        <translation>Please choose the folder in which the pictures are to be saved!</translation>
    </message>
    <message>
        <source>Datei speichern:</source>
        <translation>Saving file:</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gespeichert werden:</source>
        <translation>These pictures could not be saved:</translation>
    </message>
    <message>
        <source>Alle Bilder wurden gespeichert!</source>
        <translation>All pictures saved!</translation>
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
