<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>BatchCommands</name>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht gelesen werden. Die Stapelverarbeitung endet bei diesem Bild; die Bilder davor sind bearbeitet.</source>
        <translation>The picture &quot;%1&quot; could not be read. The batch processing ends at this picture; the pictures before it have been processed.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung wurde abgebrochen. %1 von %2 Bildern sind bearbeitet.</source>
        <translation>The batch processing was stopped. %1 of %2 pictures have been processed.</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht bearbeitet werden:</source>
        <translation>These pictures could not be processed:</translation>
    </message>
    <message>
        <source>Eine Änderung konnte nicht gespeichert werden; die Bilder werden deshalb nicht konvertiert.</source>
        <translation>A change could not be saved, so the pictures are not converted.</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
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
        <source>Fotoverwaltung</source>
        <translation>Photo manager</translation>
    </message>
    <message>
        <source>RAW Image Loader</source>
        <translation>RAW Image Loader</translation>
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
        <translation>Flip picture horizontally</translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation>Flip picture vertically</translation>
    </message>
    <message>
        <source>Bild zuschneiden</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Change size</translation>
    </message>
    <message>
        <source>Papierabzüge vorbereiten</source>
        <translation>Prepare photo prints</translation>
    </message>
    <message>
        <source>Automatisch verbessern</source>
        <translation>Improve automatically</translation>
    </message>
    <message>
        <source>Helligkeit/ Kontrast/ Farbe</source>
        <translation>Brightness/ contrast/ colour</translation>
    </message>
    <message>
        <source>Farbkorrektur RGB</source>
        <translation>RGB colour correction</translation>
    </message>
    <message>
        <source>Schärfer / Weichzeichner</source>
        <translation>Sharpen / soften</translation>
    </message>
    <message>
        <source>Rahmen hinzufügen</source>
        <translation>Add frame</translation>
    </message>
    <message>
        <source>Text hinzufügen</source>
        <translation>Add text</translation>
    </message>
    <message>
        <source>Bild verformen (Morphing)</source>
        <translation>Distort picture (morphing)</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Manual effects</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Remove red eyes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Zeichnen / Retuschieren</source>
        <translation>Draw / retouch</translation>
    </message>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>Cliparts einfügen</source>
        <translation>Insert clip art</translation>
    </message>
    <message>
        <source>Symbole und Linien</source>
        <translation>Symbols and lines</translation>
    </message>
    <message>
        <source>Collagen erstellen</source>
        <translation>Create collages</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Fotografische Effekte</source>
        <translation>Photographic effects</translation>
    </message>
    <message>
        <source>Gemälde erzeugen</source>
        <translation>Create painting</translation>
    </message>
    <message>
        <source>Preset Effekte</source>
        <translation>Preset effects</translation>
    </message>
    <message>
        <source>Lichtreflex Effekte</source>
        <translation>Light reflection effects</translation>
    </message>
    <message>
        <source>Experten Funktionen</source>
        <translation>Expert functions</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation>Undo picture editing</translation>
    </message>
    <message>
        <source>Duzarirevov starten</source>
        <translation>Start Duzarirevov</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Print pictures</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Print photo album</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Print calendar</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Print poster / life-size poster</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Send pictures by e-mail</translation>
    </message>
    <message>
        <source>EXIF Daten eines Digitalkamerabildes anzeigen</source>
        <translation>Show EXIF data of a digital camera picture</translation>
    </message>
    <message>
        <source>Bildformat konvertieren</source>
        <translation>Convert picture format</translation>
    </message>
    <message>
        <source>Logo ausblenden</source>
        <translation>Hide logo</translation>
    </message>
    <message>
        <source>Befehlsleiste ausblenden</source>
        <translation>Hide command bar</translation>
    </message>
    <message>
        <source>Symbolleiste ausblenden</source>
        <translation>Hide symbol bar</translation>
    </message>
    <message>
        <source>Buttons ausblenden</source>
        <translation>Hide buttons</translation>
    </message>
    <message>
        <source>Bildinfo anzeigen</source>
        <translation>Show picture info</translation>
    </message>
    <message>
        <source>Hohe Bearbeitungsqualität</source>
        <translation>High editing quality</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Program colours</translation>
    </message>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Basic program settings</translation>
    </message>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Program scaling</translation>
    </message>
    <message>
        <source>Hilfedatei</source>
        <translation>Help file</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/support</translation>
    </message>
    <message>
        <source>auf Update überpüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>beim Start auf Update überprüfen</source>
        <translation>Check for updates at start</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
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
        <source>Bildeffekte</source>
        <translation>Picture effects</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Duzarirevov</source>
        <translation>Duzarirevov</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sprache umstellen</source>
        <translation>Change language</translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation>Rotate picture</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation>Flip picture</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Bearbeitung</source>
        <translation>Editing</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Frei drehen</source>
        <translation>Rotate freely</translation>
    </message>
    <message>
        <source>Wenden</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Zuschneiden und Größe</source>
        <translation>Crop and size</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Gestalten</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bild in Bild</source>
        <translation>Picture in picture</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Versenden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Standort (GPS) beim Speichern entfernen</source>
        <translation>Remove location (GPS) when saving</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Bilder in voller Auflösung bearbeiten</source>
        <translation>Edit pictures at full resolution</translation>
    </message>
</context>
<context>
    <name>MailText</name>
    <message>
        <source>Bilder vom </source>
        <translation>Pictures of </translation>
    </message>
    <message>
        <source>Größe der E-Mail: </source>
        <translation>Size of the e-mail: </translation>
    </message>
    <message>
        <source>Die E-Mail könnte eventuell zu groß sein für den Empfänger!</source>
        <translation>The e-mail may be too large for the recipient!</translation>
    </message>
</context>
<context>
    <name>ManualEffects</name>
    <message>
        <source>Licht-Teilen</source>
        <translation>Light split</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Schräge</source>
        <translation>Slant</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Solarisieren</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>Poster-Effekt</source>
        <translation>Poster effect</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Rauschen in Farbe</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>Rauschen in Schwarz-Weiß</source>
        <translation>Black and white noise</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Mosaik</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fisheye</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>XRot</source>
        <translation>XRed</translation>
    </message>
    <message>
        <source>XGrün</source>
        <translation>XGreen</translation>
    </message>
    <message>
        <source>XBlau</source>
        <translation>XBlue</translation>
    </message>
    <message>
        <source>Kacheln geteilt</source>
        <translation>Split tiles</translation>
    </message>
    <message>
        <source>Kacheln überlappend</source>
        <translation>Overlapping tiles</translation>
    </message>
</context>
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
    <message>
        <source>Danach startet das Programm von selbst wieder, mit den geöffneten Bildern.</source>
        <translation>Afterwards the program starts again by itself, with the pictures that were open.</translation>
    </message>
</context>
<context>
    <name>SourceFileInfo</name>
    <message>
        <source>Bit Farben</source>
        <translation>Bit colours</translation>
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
    <name>TExif</name>
    <message>
        <source>EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert.</source>
        <translation>EXIF is data your digital camera stores in its pictures.</translation>
    </message>
    <message>
        <source>Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein.</source>
        <translation>Depending on the camera these are, for example, the camera model, the date taken, the aperture and so on.</translation>
    </message>
    <message>
        <source>Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt.</source>
        <translation>The EXIF data of the picture you clicked are shown in this window.</translation>
    </message>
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
        <source>Ausrichtung:</source>
        <translation>Orientation:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Date taken:</translation>
    </message>
    <message>
        <source>Digitalisiert:</source>
        <translation>Digitised:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Belichtungszeit:</source>
        <translation>Exposure time:</translation>
    </message>
    <message>
        <source>Blende:</source>
        <translation>Aperture:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Lens:</translation>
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
    <name>batch::BatchProgress</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung endet nach diesem Bild ...</source>
        <translation>The batch processing ends after this picture ...</translation>
    </message>
    <message>
        <source>Bild %1 von %2 ist bearbeitet.</source>
        <translation>Picture %1 of %2 is processed.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>batch::TBatchResizeForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Batch editing</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>New width of the pictures in pixels</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(the height follows from the aspect ratio)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>No valid number entered!</translation>
    </message>
</context>
<context>
    <name>batch::TKonvertModulForm</name>
    <message>
        <source>Bildkonvertierung</source>
        <translation>Picture conversion</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Other size</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>New width of the pictures in pixels</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(the height follows from the aspect ratio)</translation>
    </message>
    <message>
        <source>Bilder konvertieren</source>
        <translation>Convert pictures</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>No valid number entered!</translation>
    </message>
    <message>
        <source>Wollen Sie alle Bilder in das folgendes Format konvertieren: </source>
        <translation>Do you want to convert all pictures into the following format: </translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht konvertiert werden:</source>
        <translation>The pictures could not be converted:</translation>
    </message>
</context>
<context>
    <name>batch::TSchattenForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Batch editing</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hintergrundfarbe auf die der Schatten abgedunkelt werden soll!</source>
        <translation>Please choose the background colour the shadow is to be darkened from!</translation>
    </message>
    <message>
        <source>Hintergrund Farbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>batch::TStapelForm</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Funktion aus, welche auf alle Bilder angewendet werden soll.</source>
        <translation>Please choose a function to apply to all pictures.</translation>
    </message>
    <message>
        <source>Bei allen Bildern die Größe verändern</source>
        <translation>Resize all pictures</translation>
    </message>
    <message>
        <source>Allen Bildern einen Schatten hinzufügen</source>
        <translation>Add a shadow to all pictures</translation>
    </message>
    <message>
        <source>Bei allen Bildern Helligkeit/Kontrast/Farbe ändern</source>
        <translation>Change brightness/contrast/colour of all pictures</translation>
    </message>
    <message>
        <source>Bei allen Bildern Farbkorrektur anwenden</source>
        <translation>Apply colour correction to all pictures</translation>
    </message>
    <message>
        <source>Allen Bildern ein Wasserzeichen hinzufügen</source>
        <translation>Add a watermark to all pictures</translation>
    </message>
    <message>
        <source>Alle Bilder schärfer/weichzeichnen</source>
        <translation>Sharpen/soften all pictures</translation>
    </message>
    <message>
        <source>Alle Bilder automatisch verbessern</source>
        <translation>Improve all pictures automatically</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Auswahl treffen!</source>
        <translation>Please make a choice first!</translation>
    </message>
</context>
<context>
    <name>calendar::TKalenderModulForm</name>
    <message>
        <source>Kalender drucken</source>
        <translation>Print calendar</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Move picture up</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Move picture down</translation>
    </message>
    <message>
        <source>Kalender-Layout</source>
        <translation>Calendar layout</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Vorschaubild, um das nächste Layout zu sehen.</source>
        <translation>Click the preview picture to see the next layout.</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>Schrift der Monatsnamen</source>
        <translation>Font of the month names</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Farbe der Monatsnamen</source>
        <translation>Colour of the month names</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Farbe des Schattens</source>
        <translation>Shadow colour</translation>
    </message>
    <message>
        <source>Schrift der Tage</source>
        <translation>Font of the days</translation>
    </message>
    <message>
        <source>Farbe der Wochentage</source>
        <translation>Colour of the weekdays</translation>
    </message>
    <message>
        <source>Farbe der Sonntage</source>
        <translation>Colour of the Sundays</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Tage</source>
        <translation>Background colour of the days</translation>
    </message>
    <message>
        <source>Papierformat</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Preview / Print</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Hochformat! Bitte wählen Sie 12 Hochformat Bilder aus!</source>
        <translation>Portrait pictures suit this calendar best! Please choose 12 portrait pictures!</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Querformat! Bitte wählen Sie 12 Querformat Bilder aus!</source>
        <translation>Landscape pictures suit this calendar best! Please choose 12 landscape pictures!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Hochformat zu!</source>
        <translation>Crop your pictures to portrait before making the calendar!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Querformat zu!</source>
        <translation>Crop your pictures to landscape before making the calendar!</translation>
    </message>
    <message>
        <source>Möchten Sie Schriften und Effekte in den Kalenderbildern, so bearbeiten Sie Ihre Bilder vorher dementsprechend!</source>
        <translation>If you want lettering or effects in the calendar pictures, edit your pictures accordingly first!</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Please first select a picture to move!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst Bilder!</source>
        <translation>Please tick pictures first!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Hochformat!</source>
        <translation>Please use portrait pictures only!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Querformat!</source>
        <translation>Please use landscape pictures only!</translation>
    </message>
    <message>
        <source>Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?</source>
        <translation>You have chosen fewer than 12 pictures! Do you want to go on anyway?</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>There may not be a standard PDF program installed on this Windows!</translation>
    </message>
</context>
<context>
    <name>composition::TMasksForm</name>
    <message>
        <source>Masken</source>
        <translation>Masks</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Eigene Maske öffnen</source>
        <translation>Open your own mask</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: Not everything was installed! Path: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>The mask could not be loaded (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>composition::TOwnClipartsInfoForm</name>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Important note</translation>
    </message>
    <message>
        <source>NUR Cliparts im PNG-Format möglich!</source>
        <translation>ONLY clip art in PNG format is possible!</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicFontForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Shadow colour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Shadow distance</translation>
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
        <source>Ihr Text</source>
        <translation>Your text</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicForm</name>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Draw picture in picture</translation>
    </message>
    <message>
        <source>Ausgewähltes Bild --&gt;</source>
        <translation>Selected picture --&gt;</translation>
    </message>
    <message>
        <source>Bild 90° nach rechts drehen</source>
        <translation>Rotate picture 90° right</translation>
    </message>
    <message>
        <source>Bild 180° drehen</source>
        <translation>Rotate picture 180°</translation>
    </message>
    <message>
        <source>Bild vertikal spiegeln</source>
        <translation>Mirror picture vertically</translation>
    </message>
    <message>
        <source>Bild horizontal spiegeln</source>
        <translation>Mirror picture horizontally</translation>
    </message>
    <message>
        <source>Bild nach hinten setzen</source>
        <translation>Send picture backward</translation>
    </message>
    <message>
        <source>Bild nach vorne setzen</source>
        <translation>Bring picture forward</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>Transparenz: </source>
        <translation>Transparency: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotation: </translation>
    </message>
    <message>
        <source>Weiteres Bild</source>
        <translation>Another picture</translation>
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
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>The picture could not be loaded (%1).</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Another picture with effect</translation>
    </message>
    <message>
        <source>Clipart einfügen</source>
        <translation>Insert clip art</translation>
    </message>
    <message>
        <source>Symbole einfügen</source>
        <translation>Insert symbols</translation>
    </message>
    <message>
        <source>Ausgewähltes Clipart --&gt;</source>
        <translation>Selected clip art --&gt;</translation>
    </message>
    <message>
        <source>Ausgewähltes Symbol --&gt;</source>
        <translation>Selected symbol --&gt;</translation>
    </message>
    <message>
        <source>Clipart</source>
        <translation>Clip art</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: Not everything was installed! Path: </translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf ein Clipart, um es einzufügen!</source>
        <translation>Please click a clip art to insert it!</translation>
    </message>
    <message>
        <source>Das Clipart konnte nicht geladen werden (%1).</source>
        <translation>The clip art could not be loaded (%1).</translation>
    </message>
    <message>
        <source>Objekte einfügen</source>
        <translation>Insert objects</translation>
    </message>
    <message>
        <source>Ausgewähltes Objekt --&gt;</source>
        <translation>Selected object --&gt;</translation>
    </message>
    <message>
        <source>Experten Modus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Eigene Cliparts einfügen</source>
        <translation>Insert own clip art</translation>
    </message>
    <message>
        <source>Ziehen Sie das neue Bild mit gedrückter Maustaste an die richtige Position. Die Größe des Bildes können Sie an den Ecken des Bildes verändern. Mit gedrückter [STRG]-Taste werden die Seitenverhältnisse des Bildes beibehalten.</source>
        <translation>Drag the new picture to the right position with the mouse button held down. You can change the size of the picture at its corners. Hold down the [Ctrl] key to keep the picture&apos;s proportions.</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicRGBALoaderForm</name>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Another picture with effect</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: Not everything was installed! Path: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>The mask could not be loaded (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>The picture could not be loaded (%1).</translation>
    </message>
    <message>
        <source>Download mehr Effekte</source>
        <translation>Download more effects</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>The web page could not be opened.</translation>
    </message>
</context>
<context>
    <name>composition::TRahmenForm</name>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rahmen auswählen</source>
        <translation>Choose frame</translation>
    </message>
    <message>
        <source>Rahmen drehen</source>
        <translation>Turn frame</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Position des Rahmens</source>
        <translation>Position of the frame</translation>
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
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>von oben: </source>
        <translation>from top: </translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>von rechts: </source>
        <translation>from left: </translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Der Rahmen konnte nicht geladen werden (%1).</source>
        <translation>The frame could not be loaded (%1).</translation>
    </message>
</context>
<context>
    <name>composition::TSelectSymbolForm</name>
    <message>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Vieleck</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Runde Ecken</source>
        <translation>Round corners</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Anzahl Spitzen</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Anzahl Ecken</source>
        <translation>Number of corners</translation>
    </message>
    <message>
        <source>Spitzenlänge</source>
        <translation>Point length</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Symbol mit Farbe füllen</source>
        <translation>Fill symbol with colour</translation>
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
    <name>composition::TTextForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Shadow colour</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Pick colour from picture</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Now click the colour you want in the picture!</translation>
    </message>
    <message>
        <source>Ausrichtung mehrzeiliger Text</source>
        <translation>Alignment of multi-line text</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation>Left-aligned</translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation>Right-aligned</translation>
    </message>
    <message>
        <source>Texteffekt -bitte auswählen - </source>
        <translation>Text effect - please choose - </translation>
    </message>
    <message>
        <source>kein Effekt</source>
        <translation>no effect</translation>
    </message>
    <message>
        <source>Eingesetzt leicht</source>
        <translation>Inset light</translation>
    </message>
    <message>
        <source>Eingesetzt extra leicht</source>
        <translation>Inset extra light</translation>
    </message>
    <message>
        <source>Eingesetzt fett</source>
        <translation>Inset heavy</translation>
    </message>
    <message>
        <source>Eingesetzt extra fett</source>
        <translation>Inset extra heavy</translation>
    </message>
    <message>
        <source>Hervorgehoben leicht</source>
        <translation>Raised light</translation>
    </message>
    <message>
        <source>Hervorgehoben fett</source>
        <translation>Raised heavy</translation>
    </message>
    <message>
        <source>Hervorgehoben extra fett</source>
        <translation>Raised extra heavy</translation>
    </message>
    <message>
        <source>Hervorgehoben extra leicht</source>
        <translation>Raised extra light</translation>
    </message>
    <message>
        <source>Schatten fallend</source>
        <translation>Drop shadow</translation>
    </message>
    <message>
        <source>Schatten Block</source>
        <translation>Block shadow</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Shadow and outline</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Shadow distance</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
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
        <source>Ihr Text</source>
        <translation>Your text</translation>
    </message>
    <message>
        <source>Rotation nur mit einzeiligem Text möglich!</source>
        <translation>Rotation is only possible with single-line text!</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save changes?</translation>
    </message>
</context>
<context>
    <name>composition::TWasserzeichenForm</name>
    <message>
        <source>Wasserzeichen</source>
        <translation>Watermark</translation>
    </message>
    <message>
        <source>Wasserzeichen-Bild öffnen</source>
        <translation>Open watermark picture</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Links oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Rechts oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Links unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Rechts unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Mittig</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Mitte oben</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>Mitte unten</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>Bild der Liste</source>
        <translation>Picture of the list</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>PNG Size</source>
        <translation>PNG Size</translation>
    </message>
    <message>
        <source>Breite des Wasserzeichen-Bildes</source>
        <translation>Width of the watermark picture</translation>
    </message>
    <message>
        <source>Das Wasserzeichen-Bild konnte nicht geöffnet werden (%1).</source>
        <translation>The watermark picture could not be opened (%1).</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>No valid number entered!</translation>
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
    <name>editor::RedeyePanel</name>
    <message>
        <source>Pupillenfarbe (Schwarz)</source>
        <translation>Pupil colour (black)</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Braun</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>Blau-Grün</source>
        <translation>Blue-green</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Remove red eyes</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes mit den roten Augen. Ziehen Sie hierzu mit gedrückter Maustaste über das Bild. Wählen Sie die Einstellungen zum &quot;Rote Augen&quot; entfernen. Drücken Sie anschließend auf den &quot;Rote Augen entfernen&quot; Knopf</source>
        <translation>Mark the area of the picture with the red eyes by dragging over the picture with the mouse button held down. Choose the settings for removing the &quot;red eyes&quot;. Then press the &quot;Remove red eyes&quot; button</translation>
    </message>
    <message>
        <source>Augenfarbe</source>
        <translation>Eye colour</translation>
    </message>
    <message>
        <source>Augenhelligkeit / Leuchtkraft:</source>
        <translation>Eye brightness / luminosity:</translation>
    </message>
    <message>
        <source>Augen - Auffindbarkeitsschwelle</source>
        <translation>Eye detection threshold</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Undo editing</translation>
    </message>
    <message>
        <source>Fertig - Zurück</source>
        <translation>Done - Back</translation>
    </message>
    <message>
        <source>mehr Hilfe...</source>
        <translation>more help...</translation>
    </message>
    <message>
        <source>Übungsvideo starten...</source>
        <translation>start training video...</translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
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
        <source>Programm beenden</source>
        <translation>Exit program</translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation>Command bar</translation>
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
    <message>
        <source>Symbolleiste</source>
        <translation>Symbol bar</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Bilder</source>
        <translation>Recently opened pictures</translation>
    </message>
    <message>
        <source>Die Hilfedatei wurde nicht gefunden:</source>
        <translation>The help file was not found:</translation>
    </message>
    <message>
        <source>Die Hilfedatei konnte nicht geöffnet werden:</source>
        <translation>The help file could not be opened:</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>The web page could not be opened.</translation>
    </message>
    <message>
        <source>Die Fotoverwaltung konnte nicht gestartet werden:</source>
        <translation>The photo manager could not be started:</translation>
    </message>
    <message>
        <source>Sie müssen zuerst einem Bereich markieren! Ziehen Sie hierzu mit gedrückter Maustaste über das Bild!</source>
        <translation>You must mark an area first! Drag over the picture with the mouse button held down!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Augenfarbe aus!</source>
        <translation>Please choose an eye colour first!</translation>
    </message>
    <message>
        <source>Diese Bilder wurden nicht gespeichert:</source>
        <translation>These pictures were not saved:</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt; gezeigt wird, was sich davon lesen ließ.</source>
        <translation>The file is damaged; what could be read from it is shown.</translation>
    </message>
    <message>
        <source>Eine Bilderserie kommt aus einem Ordner. Bitte ziehen Sie Bilder aus nur einem Ordner auf das Fenster.</source>
        <translation>A picture series comes from one folder. Please drag pictures from only one folder onto the window.</translation>
    </message>
    <message>
        <source>Volle Auflösung: Einstellungen, „Bilder in voller Auflösung bearbeiten“.</source>
        <comment>reduction notice</comment>
        <translation>Full resolution: Settings, “Edit pictures at full resolution”.</translation>
    </message>
</context>
<context>
    <name>editor::TCropForm</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes, welchen Sie behalten wollen! Ziehen Sie dazu mit gedrückter Maustaste einen Rahmen über das Bild und klicken Sie danach auf die Schaltfläche &quot;Zuschneiden&quot;.</source>
        <translation>Mark the part of the picture you want to keep! Drag a frame over the picture with the mouse button held down, then click the &quot;Crop&quot; button.</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Picture format</translation>
    </message>
    <message>
        <source>Format 9 x 13 cm</source>
        <translation>Format 9 x 13 cm</translation>
    </message>
    <message>
        <source>Format 10 x 15 cm</source>
        <translation>Format 10 x 15 cm</translation>
    </message>
    <message>
        <source>Format 13 x 18 cm</source>
        <translation>Format 13 x 18 cm</translation>
    </message>
    <message>
        <source>Format 20 x 30 cm</source>
        <translation>Format 20 x 30 cm</translation>
    </message>
    <message>
        <source>Format 2 x 3 inch</source>
        <translation>Format 2 x 3 inch</translation>
    </message>
    <message>
        <source>Format 4 x 6 inch</source>
        <translation>Format 4 x 6 inch</translation>
    </message>
    <message>
        <source>Format 5 x 7 inch</source>
        <translation>Format 5 x 7 inch</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>16/9</source>
        <translation>16/9</translation>
    </message>
    <message>
        <source>Frei Zuschneiden</source>
        <translation>Free crop</translation>
    </message>
    <message>
        <source>Anderes Format</source>
        <translation>Other format</translation>
    </message>
    <message>
        <source>Perspektivisch</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Optionen </source>
        <translation>Options </translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>Gitter Größe:</source>
        <translation>Grip size:</translation>
    </message>
    <message>
        <source>Rotieren erlauben</source>
        <translation>Allow rotation</translation>
    </message>
    <message>
        <source>Zuschneiden rückgängig</source>
        <translation>Undo crop</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!</source>
        <translation>Please enter a valid number for the aspect ratio!</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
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
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
<context>
    <name>editor::WorkingFileWrite</name>
    <message>
        <source>die Festplatte ist voll</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in den Ordner %1 geschrieben werden (%2); sie ist nur im Arbeitsspeicher erhalten und wird erst gespeichert, wenn das Schreiben gelingt.</source>
        <translation>The change could not be written to the folder %1 (%2); it is kept in memory only and will not be saved until writing succeeds.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedreht werden (%1).</source>
        <translation>The picture could not be rotated (%1).</translation>
    </message>
    <message>
        <source>Die Größe des Bildes konnte nicht verändert werden (%1).</source>
        <translation>The picture could not be resized (%1).</translation>
    </message>
</context>
<context>
    <name>effects::TBildModulTQBEffects</name>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Höhere Belichtung</source>
        <translation>Higher exposure</translation>
    </message>
    <message>
        <source>Niedrigere Belichtung</source>
        <translation>Lower exposure</translation>
    </message>
    <message>
        <source>Softfilter</source>
        <translation>Soft filter</translation>
    </message>
    <message>
        <source>Rotes Licht</source>
        <translation>Red light</translation>
    </message>
    <message>
        <source>Grünes Licht</source>
        <translation>Green light</translation>
    </message>
    <message>
        <source>Blaues Licht</source>
        <translation>Blue light</translation>
    </message>
    <message>
        <source>Farbfilter 2</source>
        <translation>Colour filter 2</translation>
    </message>
    <message>
        <source>Farbfilter 1</source>
        <translation>Colour filter 1</translation>
    </message>
    <message>
        <source>Drücken Sie einen Knopf mehrmals, um einen Effekt zu verstärken.</source>
        <translation>Press a button several times to strengthen an effect.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Effektliste speichern</source>
        <translation>Save effect list</translation>
    </message>
    <message>
        <source>Effektliste löschen</source>
        <translation>Delete effect list</translation>
    </message>
    <message>
        <source>Effektliste anwenden</source>
        <translation>Apply effect list</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/Questions/Support</translation>
    </message>
    <message>
        <source>Die Effektliste konnte nicht gespeichert werden: %1</source>
        <translation>The effect list could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>effects::TColorBlendForm</name>
    <message>
        <source>Lichtreflexe</source>
        <translation>Light reflections</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Reflektion Vorschau</source>
        <translation>Reflection preview</translation>
    </message>
    <message>
        <source>Reflektion auswählen</source>
        <translation>Choose reflection</translation>
    </message>
    <message>
        <source>Modus 1</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>Modus 2</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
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
        <source>Rotation </source>
        <translation>Rotation </translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: Not everything was installed! Path: </translation>
    </message>
</context>
<context>
    <name>effects::TLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Colour correction</translation>
    </message>
    <message>
        <source>Schärfe / Weichzeichnen</source>
        <translation>Sharpen / soften</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>Schärfer</source>
        <translation>Sharper</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Black and white</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/support</translation>
    </message>
    <message>
        <source>Rot: </source>
        <comment>IDS_0</comment>
        <translation>Red: </translation>
    </message>
    <message>
        <source>Blau: </source>
        <comment>IDS_1</comment>
        <translation>Blue: </translation>
    </message>
    <message>
        <source>Grün: </source>
        <comment>IDS_2</comment>
        <translation>Green: </translation>
    </message>
    <message>
        <source>Wert: </source>
        <comment>IDS_3</comment>
        <translation>Value: </translation>
    </message>
</context>
<context>
    <name>effects::TPresetEffectsForm</name>
    <message>
        <source>Preset Effekte</source>
        <translation>Preset effects</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>Diese Voreinstellung enthält keine Werte.</source>
        <translation>This preset holds no values.</translation>
    </message>
</context>
<context>
    <name>effects::TTQBLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Airbrush</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Poster</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Copper engraving</translation>
    </message>
    <message>
        <source>Füllmuster</source>
        <translation>Fill pattern</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Effect strength</translation>
    </message>
    <message>
        <source>Füllmuster auswählen</source>
        <translation>Choose fill pattern</translation>
    </message>
    <message>
        <source>Eigenes Füllmuster</source>
        <translation>Own fill pattern</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: Not everything was installed! Path: </translation>
    </message>
</context>
<context>
    <name>expert::TAbsicherungAutoGeradeForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Automatic straightening</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Important note</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Automatisches gerade richten funktioniert NICHT für Häuser, Gebäude, Landschaften, Menschen etc.</source>
        <translation>Automatic straightening does NOT work for houses, buildings, landscapes, people etc.</translation>
    </message>
    <message>
        <source>Landschaften, Menschen, Häuser und Gebäude haben nicht unbedingt waagerechte oder senkrechte Kanten. Dreidimensionale Objekte brauchen mehrere Schritte, um gerade gerichtet zu werden.</source>
        <translation>Landscapes, people, houses and buildings do not necessarily have horizontal or vertical edges. Three-dimensional objects need several steps to be straightened.</translation>
    </message>
    <message>
        <source>Es ist technisch unmöglich, solche Bilder automatisch gerade zu richten. Diese Funktion beherrscht weltweit kein Programm - siehe Abhandlungen im Internet.</source>
        <translation>It is technically impossible to straighten such pictures automatically. No program in the world can do this - see the articles on the Internet.</translation>
    </message>
    <message>
        <source>Automatisches Geraderichten dient zum gerade richten von Bildern, welche eine horizontale oder vertikale Kante haben! Zum Beispiel eingescannte Dokumente, Bücher, fotografierte rechteckige Objekte wie Gemälde oder Aufnahmen vom Horizont am Meer.</source>
        <translation>Automatic straightening is for pictures that have a horizontal or vertical edge! For example scanned documents, books, photographed rectangular objects such as paintings, or shots of the horizon at sea.</translation>
    </message>
    <message>
        <source>Für alle anderen Bilder verwenden Sie bitte die Funktion &quot;Bild frei drehen&quot; und schneiden das Bild danach zu.</source>
        <translation>For all other pictures please use the function &quot;Rotate freely&quot; and crop the picture afterwards.</translation>
    </message>
    <message>
        <source>Ich habe das verstanden!</source>
        <translation>I have understood this!</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>expert::TAutoGeraderichtenForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Automatic straightening</translation>
    </message>
    <message>
        <source>Wählen Sie mit gedrückter Maustaste den Bereich aus, welcher die gerade Kante enthält!</source>
        <translation>Hold down the mouse button and select the area that contains the straight edge!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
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
        <source>Das Bild konnte nicht gedreht werden.</source>
        <translation>The picture could not be rotated.</translation>
    </message>
    <message>
        <source>Rotation in Grad: </source>
        <comment>IDS_1</comment>
        <translation>Rotation in degrees: </translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
</context>
<context>
    <name>expert::TCloneBrushForm</name>
    <message>
        <source>Kopierstempel</source>
        <translation>Clone stamp</translation>
    </message>
    <message>
        <source>1. Klicken Sie ins Bild, um  die Kopier-Quelle auszuwählen</source>
        <translation>1. Click into the picture to choose the copy source</translation>
    </message>
    <message>
        <source>2. Klicken Sie an einer anderer Stelle ins Bild um das Kopieren starten</source>
        <translation>2. Click somewhere else in the picture to start copying</translation>
    </message>
    <message>
        <source>Aktuelles Kopieren beenden</source>
        <translation>End current copying</translation>
    </message>
    <message>
        <source>Stempel Form</source>
        <translation>Stamp shape</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Soft brush edge</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
</context>
<context>
    <name>expert::TEffektpinselForm</name>
    <message>
        <source>Effektpinsel</source>
        <translation>Effect brush</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Mehr Farbe</source>
        <translation>More colour</translation>
    </message>
    <message>
        <source>Weniger Farbe</source>
        <translation>Less colour</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Farbe zum Einfärben</source>
        <translation>Tint colour</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Brush shape</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Soft brush edge</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Effect strength</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
</context>
<context>
    <name>expert::TExpertFunctionsForm</name>
    <message>
        <source>Auswahl-Intensität</source>
        <translation>Selection intensity</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Masken Effekte</source>
        <comment>IDS_0</comment>
        <translation>Mask effects</translation>
    </message>
    <message>
        <source>Radial Effekte</source>
        <comment>IDS_1</comment>
        <translation>Radial effects</translation>
    </message>
    <message>
        <source>Rechteck-Auswahl: Ziehen Sie mit gedrückter Maustaste ein Rechteck auf</source>
        <comment>IDS_18</comment>
        <translation>Rectangle selection: drag a rectangle with the mouse button held down</translation>
    </message>
    <message>
        <source>Ellipse-Auswahl: Ziehen Sie mit gedrückter Maustaste eine Ellipse auf</source>
        <comment>IDS_14</comment>
        <translation>Ellipse selection: drag an ellipse with the mouse button held down</translation>
    </message>
    <message>
        <source>Freihand-Auswahl: Zeichnen Sie mit gedrückter Maustaste einen Umriss</source>
        <comment>IDS_16</comment>
        <translation>Freehand selection: draw an outline with the mouse button held down</translation>
    </message>
    <message>
        <source>Zauberstab: Klicken Sie in einen Bereich ähnlicher Farbe</source>
        <comment>IDS_20</comment>
        <translation>Magic wand: click into an area of similar colour</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Zauberstab</source>
        <translation>Magic wand</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Soft edge</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Remove selection</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>B/W</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>ColorSplash</source>
        <translation>ColorSplash</translation>
    </message>
    <message>
        <source>ColorSplash2</source>
        <translation>ColorSplash2</translation>
    </message>
    <message>
        <source>Invertieren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Mehr Effekte</source>
        <translation>More effects</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen</source>
        <translation>Copy &amp;&amp; paste</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Verschieben/Größe ändern</source>
        <translation>Move/resize</translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Objekt löschen</source>
        <translation>Delete object</translation>
    </message>
    <message>
        <source>In ein neues Bild</source>
        <translation>Into a new picture</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>SW-Invertiert</source>
        <translation>B/W inverted</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Rechenschritte (Normal = 5)</source>
        <comment>IDS_5</comment>
        <translation>Calculation steps (normal = 5)</translation>
    </message>
    <message>
        <source>Deckkraft (Normal = 128)</source>
        <comment>IDS_6</comment>
        <translation>Opacity (normal = 128)</translation>
    </message>
    <message>
        <source>Stärke (Normal = &quot;X&quot;)</source>
        <comment>IDS_7</comment>
        <translation>Strength (normal = &quot;X&quot;)</translation>
    </message>
    <message>
        <source>Radiale Effekte / Fokussierte Effekte sind sehr rechenintensiv und können je nach Größe des Bildes einige Minuten dauern!</source>
        <translation>Radial effects / focused effects need a lot of computing and can take some minutes, depending on the size of the picture!</translation>
    </message>
    <message>
        <source>Fokus berechnen</source>
        <translation>Calculate focus</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>Objekte verschieben / Größe ändern</source>
        <translation>Move / resize objects</translation>
    </message>
    <message>
        <source>Modus</source>
        <comment>IDS_8</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <comment>IDS_9</comment>
        <translation>No selection (mask) drawn! Draw a mask first!</translation>
    </message>
    <message>
        <source>Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!</source>
        <comment>IDS_10</comment>
        <translation>Draw a selection (mask) for this effect first!</translation>
    </message>
    <message>
        <source>Zeichnen Sie eine neue Auswahl (Maske) für Kopieren &amp;&amp; Einfügen!</source>
        <comment>IDS_11</comment>
        <translation>Draw a new selection (mask) for copy &amp;&amp; paste!</translation>
    </message>
    <message>
        <source>Neues Objekt wurde bereits eingefügt! Verschieben, vergrößern oder verkleinern Sie das Objekt jetzt!</source>
        <comment>IDS_28</comment>
        <translation>The new object has been inserted! Now move, enlarge or reduce the object!</translation>
    </message>
    <message>
        <source>Objekt </source>
        <comment>IDS_54</comment>
        <translation>Object </translation>
    </message>
    <message>
        <source>Wählen Sie zuerst ein Objekt aus, das gelöscht werden soll.</source>
        <comment>IDS_27</comment>
        <translation>First choose an object to be deleted.</translation>
    </message>
    <message>
        <source>Hintergrund wurde ausgewählt!</source>
        <comment>IDS_78</comment>
        <translation>The background has been selected!</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Schritt</source>
        <comment>IDS_31</comment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_DrawForm</name>
    <message>
        <source>Objekt zum Kopieren freistellen</source>
        <translation>Cut out the object to copy</translation>
    </message>
    <message>
        <source>1. Objekt ausschneiden</source>
        <translation>1. Cut out the object</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus großzügig ein Rechteck um das Objekt.</source>
        <translation>Drag a generous rectangle around the object with the mouse.</translation>
    </message>
    <message>
        <source>Objekt ausschneiden</source>
        <translation>Cut out object</translation>
    </message>
    <message>
        <source>Schritt nicht nötig</source>
        <translation>Step not needed</translation>
    </message>
    <message>
        <source>2. Farbe zum Freistellen</source>
        <translation>2. Colour for cutting out</translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe, die im Objekt nicht vorkommt.</source>
        <translation>Choose a colour that does not occur in the object.</translation>
    </message>
    <message>
        <source>3. Pinsel zum Freistellen</source>
        <translation>3. Brush for cutting out</translation>
    </message>
    <message>
        <source>Malen Sie den ganzen Hintergrund um das Objekt mit der Farbe aus.</source>
        <translation>Paint the whole background around the object with the colour.</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf einen Farbe!</source>
        <translation>Please click on a colour!</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <translation>No selection (mask) drawn! Draw a mask first!</translation>
    </message>
    <message>
        <source>Kopieren &amp; Einfügen - Profi-Methode</source>
        <translation>Copy &amp; Paste - Professional method</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_PasteForm</name>
    <message>
        <source>Objekt einfügen</source>
        <translation>Paste object</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Hintergründe</source>
        <translation>Backgrounds</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Eigenen Hintergrund laden</source>
        <translation>Load own background</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich das alte Objekt durch dieses ersetzen?</source>
        <translation>Do you really want to replace the old object with this one?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Transparente Farbe:</source>
        <translation>Transparent colour:</translation>
    </message>
    <message>
        <source>Klicke auf Hintergrund</source>
        <translation>Click on the background</translation>
    </message>
    <message>
        <source>Wähle Bereich des Hintergrunds</source>
        <translation>Select an area of the background</translation>
    </message>
    <message>
        <source>Objekt verschieben/skalieren</source>
        <translation>Move/scale object</translation>
    </message>
    <message>
        <source>Objekt drehen</source>
        <translation>Rotate object</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Soft edge</translation>
    </message>
    <message>
        <source>Rauschen entfernen</source>
        <translation>Remove noise</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Farbton anpassen</source>
        <translation>Adjust colour tone</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Zurück zum Freistellen</source>
        <translation>Back to cutting out</translation>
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
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Bilder (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</source>
        <translation>Pictures (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Wollen Sie das freigestellte Objekt auch speichern?</source>
        <translation>Do you also want to save the cut-out object?</translation>
    </message>
    <message>
        <source>Das Objekt konnte nicht gespeichert werden.</source>
        <translation>The object could not be saved.</translation>
    </message>
    <message>
        <source>Teile vom Objekte, welche über das Bild hinausstehen, abschneiden? (Bei Rahmen, die bewusst größer als das Bild sein sollen,  bitte &quot;Nein&quot; wählen)</source>
        <translation>Cut off the parts of the object that extend beyond the picture? (For frames meant to be larger than the picture, please choose &quot;No&quot;)</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
</context>
<context>
    <name>expert::THistogrammForm</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Auswahl (Maske)</source>
        <translation>Selection (mask)</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>Freehand</translation>
    </message>
    <message>
        <source>Rechteckauswahlwerkzeug: Wählen Sie eine rechteckige Bereich aus</source>
        <translation>Rectangle selection tool: select a rectangular area</translation>
    </message>
    <message>
        <source>Ellipse-Auswahlwerkzeug: Wählen Sie einen elliptischen Bereich aus</source>
        <translation>Ellipse selection tool: select an elliptical area</translation>
    </message>
    <message>
        <source>Freihand-Auswahlwerkzeug: Wählen Sie einen freien Bereich</source>
        <translation>Freehand selection tool: select a free-form area</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Show values</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>expert::TMoreEffectsForm</name>
    <message>
        <source>Mehr Effekte</source>
        <translation>More effects</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Posterize</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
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
    <name>expert::TRadialStretchForm</name>
    <message>
        <source>Radialdehnung</source>
        <translation>Radial stretch</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>R=G=B</source>
        <translation>R=G=B</translation>
    </message>
    <message>
        <source>&quot;d&quot; ist automatisch</source>
        <translation>&quot;d&quot; is automatic</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Demo-Bild laden</source>
        <translation>Load demo picture</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>Das Demo-Bild wurde nicht gefunden: %1</source>
        <translation>The demo picture was not found: %1</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>The result could not be saved.</translation>
    </message>
</context>
<context>
    <name>expert::TSeletctExpertEffectsForm</name>
    <message>
        <source>Experten Funktionen</source>
        <translation>Expert functions</translation>
    </message>
    <message>
        <source>Masken Effekte / Kopieren &amp;&amp; Einfügen</source>
        <translation>Mask effects / copy &amp;&amp; paste</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen - Profi-Methode</source>
        <translation>Copy &amp;&amp; paste - professional method</translation>
    </message>
    <message>
        <source>Kopierstempel</source>
        <translation>Clone stamp</translation>
    </message>
    <message>
        <source>Effektpinsel</source>
        <translation>Effect brush</translation>
    </message>
    <message>
        <source>Radiale- / Fokussierte-Effekte</source>
        <translation>Radial / focused effects</translation>
    </message>
    <message>
        <source>Radialdehnung</source>
        <translation>Radial stretch</translation>
    </message>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Automatic straightening</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>- Kopieren &amp; Einfügen mit Masken
- Effekte mit Masken
- Color Splash
- Weitere Experten-Effekte</source>
        <translation>- Copy &amp; paste with masks
- Effects with masks
- Color Splash
- Further expert effects</translation>
    </message>
    <message>
        <source>- Objekte exakt freistellen
- In andere Bilder einfügen
- Kanten glätten
- Schatten und Transparenz</source>
        <translation>- Cut out objects exactly
- Paste into other pictures
- Smooth edges
- Shadow and transparency</translation>
    </message>
    <message>
        <source>- Bildteile kopieren
- Störende Objekte entfernen
- Hautunreinheiten retuschieren
- Pinselgröße wählbar</source>
        <translation>- Copy parts of the picture
- Remove disturbing objects
- Retouch skin blemishes
- Selectable brush size</translation>
    </message>
    <message>
        <source>- Effekte mit dem Pinsel malen
- Weichzeichnen, Schärfen
- Farbe und Helligkeit
- Pinselgröße wählbar</source>
        <translation>- Paint effects with the brush
- Blur, sharpen
- Colour and brightness
- Selectable brush size</translation>
    </message>
    <message>
        <source>- Fokus auf einen Bereich
- Vignette und Weichzeichnen
- Schwarz-Weiß um das Motiv
- Farbeffekte nach außen</source>
        <translation>- Focus on one area
- Vignette and blur
- Black and white around the subject
- Colour effects toward the edge</translation>
    </message>
    <message>
        <source>- Fischaugen-Effekt hinzufügen
- Verzeichnung korrigieren
- Farbsäume entfernen
- Vorschau beim Einstellen</source>
        <translation>- Add a fish-eye effect
- Correct distortion
- Remove colour fringes
- Preview while adjusting</translation>
    </message>
    <message>
        <source>- Gekippte Bilder gerade richten
- Eingescannte Dokumente
- Horizont am Meer
- Ränder werden abgeschnitten</source>
        <translation>- Straighten tilted pictures
- Scanned documents
- Horizon at sea
- Edges are cut off</translation>
    </message>
    <message>
        <source>- Grau, Rot, Grün, Blau, Farbton
- Für das ganze Bild
- Oder für eine Auswahl
- Werte als Liste</source>
        <translation>- Grey, red, green, blue, hue
- For the whole picture
- Or for a selection
- Values as a list</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>expert::TShowValuesForm</name>
    <message>
        <source>Histogramm-Werte</source>
        <translation>Histogram values</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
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
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>manual::TAirbrushForm</name>
    <message>
        <source>Zeichnen - Retuschieren - Airbrush</source>
        <translation>Draw - Retouch - Airbrush</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Pinselfarbe</source>
        <translation>Brush colour</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Pick colour from picture</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Now click the colour you want in the picture!</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Soft brush edge</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Brush shape</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Rund (weich)</source>
        <translation>Round (soft)</translation>
    </message>
    <message>
        <source>Quadratisch (weich)</source>
        <translation>Square (soft)</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgänig</source>
        <translation>Undo</translation>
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
    <name>manual::TBildModulZudEffects</name>
    <message>
        <source>Helligkeit - Kontrast - Farbe</source>
        <translation>Brightness - Contrast - Colour</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Manual effects</translation>
    </message>
    <message>
        <source>Bewegen Sie den Regler, um den Effekt anzuzeigen!</source>
        <translation>Move the slider to show the effect!</translation>
    </message>
    <message>
        <source>Effektstärke weniger/mehr</source>
        <translation>Effect strength less/more</translation>
    </message>
    <message>
        <source>Effektwert</source>
        <translation>Effect value</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung</source>
        <translation>Automatic picture improvement</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung wurde ausgeführt! Bitte drücken Sie die OK-Taste wenn Sie mit dem Ergebnis einverstanden sind!</source>
        <translation>The automatic picture improvement has been carried out! Please press OK if you are happy with the result!</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/support</translation>
    </message>
    <message>
        <source>Helligkeit: </source>
        <comment>IDS_0</comment>
        <translation>Brightness: </translation>
    </message>
    <message>
        <source>Farbe: </source>
        <comment>IDS_1</comment>
        <translation>Colour: </translation>
    </message>
    <message>
        <source>Kontrast: </source>
        <comment>IDS_2</comment>
        <translation>Contrast: </translation>
    </message>
</context>
<context>
    <name>manual::TMorphForm</name>
    <message>
        <source>Bild verformen - Morphing</source>
        <translation>Warp picture - Morphing</translation>
    </message>
    <message>
        <source>Formwerkzeug</source>
        <translation>Shaping tool</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>Blume</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Effektstärke:</source>
        <translation>Effect strength:</translation>
    </message>
    <message>
        <source>Pinselfeder:</source>
        <translation>Brush feather:</translation>
    </message>
    <message>
        <source>Pinseldruck:</source>
        <translation>Brush pressure:</translation>
    </message>
    <message>
        <source>Pinsel-Pinch:</source>
        <translation>Brush pinch:</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>Pinsel Maske:</source>
        <translation>Brush mask:</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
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
        <source>Parameter:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Blütenzahl</source>
        <translation>Number of petals</translation>
    </message>
</context>
<context>
    <name>print::TPrintModulForm</name>
    <message>
        <source>Klicken Sie auf ein Bild und anschließend in das Feld unter dem Wort &quot;Text&quot;. Hier können Sie Text zum jeweiligen Bild eingeben!</source>
        <translation>Click a picture and then the field under the word &quot;Text&quot;. There you can enter a text for that picture!</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Print photo album</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Send pictures by e-mail</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Move picture up</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Move picture down</translation>
    </message>
    <message>
        <source>Texte eingeben</source>
        <translation>Enter texts</translation>
    </message>
    <message>
        <source>Druckmodus</source>
        <translation>Print mode</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <source>Übersicht (Thumbnails)</source>
        <translation>Overview (thumbnails)</translation>
    </message>
    <message>
        <source>Fotocards</source>
        <translation>Photo cards</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Other size</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Width (Inch)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Width (cm)</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Texts</translation>
    </message>
    <message>
        <source>Bilder zentrieren</source>
        <translation>Centre pictures</translation>
    </message>
    <message>
        <source>Dateinamen drucken</source>
        <translation>Print file names</translation>
    </message>
    <message>
        <source>Texte drucken</source>
        <translation>Print texts</translation>
    </message>
    <message>
        <source>Fußzeile drucken</source>
        <translation>Print footer</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Titel des Fotoalbums</source>
        <translation>Title of the photo album</translation>
    </message>
    <message>
        <source>Farbe des Titels</source>
        <translation>Colour of the title</translation>
    </message>
    <message>
        <source>Farbe der Texte</source>
        <translation>Colour of the texts</translation>
    </message>
    <message>
        <source>Schrift des Titels</source>
        <translation>Font of the title</translation>
    </message>
    <message>
        <source>Schrift der Texte</source>
        <translation>Font of the texts</translation>
    </message>
    <message>
        <source>Kein Hintergrund</source>
        <translation>No background</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Shadow and frame</translation>
    </message>
    <message>
        <source>E-Mail Adresse des Empfängers</source>
        <translation>Recipient&apos;s e-mail address</translation>
    </message>
    <message>
        <source>Groß (600 Pixel)</source>
        <translation>Large (600 pixels)</translation>
    </message>
    <message>
        <source>Mittel (400 Pixel)</source>
        <translation>Medium (400 pixels)</translation>
    </message>
    <message>
        <source>Klein (150 Pixel)</source>
        <translation>Small (150 pixels)</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>E-Mail versenden</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Preview / Print</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Please first select a picture to move!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!</source>
        <translation>Please first tick the pictures to be printed!</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Breite als Zahl ein!</source>
        <translation>Please enter the width as a number!</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>There may not be a standard PDF program installed on this Windows!</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!</source>
        <translation>Please enter a valid e-mail address for the recipient!</translation>
    </message>
    <message>
        <source>Die E-Mail konnte nicht an das E-Mail Programm übergeben werden.</source>
        <translation>The e-mail could not be handed to the mail program.</translation>
    </message>
</context>
<context>
    <name>print::TSelectPrintModeForm</name>
    <message>
        <source>Duzarirevov</source>
        <translation>Duzarirevov</translation>
    </message>
    <message>
        <source>Was möchten Sie drucken?</source>
        <translation>What would you like to print?</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Was Ihr Drucker kann</source>
        <translation>What your printer can do</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Print pictures</translation>
    </message>
    <message>
        <source>Report (Mehrseitig)</source>
        <translation>Report (several pages)</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Print photo album</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Print poster / life-size poster</translation>
    </message>
    <message>
        <source>Poster (Mehrseitig)</source>
        <translation>Poster (several pages)</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Send pictures by e-mail</translation>
    </message>
    <message>
        <source>Mit dem E-Mail Programm</source>
        <translation>With the e-mail program</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Print calendar</translation>
    </message>
    <message>
        <source>Kalender mit eigenen Fotos</source>
        <translation>Calendar with your own photos</translation>
    </message>
</context>
<context>
    <name>print::TSelect_Programm_or_PDF_Form</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Empfohlen (Standard Druckfunktion)</source>
        <translation>Recommended (standard printing)</translation>
    </message>
    <message>
        <source>Alternativ (Druck mit PDF)</source>
        <translation>Alternative (printing with PDF)</translation>
    </message>
    <message>
        <source>Druck als PDF exportieren</source>
        <translation>Export the print as PDF</translation>
    </message>
    <message>
        <source>Druck mit Korvani</source>
        <translation>Print with Korvani</translation>
    </message>
    <message>
        <source>Druck mit PDF</source>
        <translation>Print with PDF</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>PDF export</translation>
    </message>
</context>
<context>
    <name>print::TStarschnittForm</name>
    <message>
        <source>Starschnitt / Poster drucken</source>
        <translation>Print Poster</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Width (Inch)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Width (cm)</translation>
    </message>
    <message>
        <source>Höhe in Inch</source>
        <translation>Height (Inch)</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Height (cm)</translation>
    </message>
    <message>
        <source>Anzahl Seiten</source>
        <translation>Number of Pages</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist</source>
        <comment>IDS_0</comment>
        <translation>The picture is too small! Please choose a picture of at least 640 x 480 pixels</translation>
    </message>
</context>
<context>
    <name>widgets::ZoomBar</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
</context>
</TS>
