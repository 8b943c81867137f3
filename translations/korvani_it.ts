<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de_DE">
<context>
    <name>BatchCommands</name>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht gelesen werden. Die Stapelverarbeitung endet bei diesem Bild; die Bilder davor sind bearbeitet.</source>
        <translation>Impossibile leggere l&apos;immagine &quot;%1&quot;. L&apos;elaborazione in serie termina a questa immagine; le immagini precedenti sono state elaborate.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung wurde abgebrochen. %1 von %2 Bildern sind bearbeitet.</source>
        <translation>L&apos;elaborazione in serie è stata interrotta. Sono state elaborate %1 immagini su %2.</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht bearbeitet werden:</source>
        <translation>Non è stato possibile elaborare queste immagini:</translation>
    </message>
    <message>
        <source>Eine Änderung konnte nicht gespeichert werden; die Bilder werden deshalb nicht konvertiert.</source>
        <translation>Non è stato possibile salvare una modifica; per questo le immagini non vengono convertite.</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Neues Bild</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>Neu aus Zwischenablage</source>
        <translation>Nuova dagli appunti</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Apri serie di immagini</translation>
    </message>
    <message>
        <source>Fotoverwaltung</source>
        <translation>Gestione foto</translation>
    </message>
    <message>
        <source>RAW Image Loader</source>
        <translation>Caricatore immagini RAW</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Bilderserie speichern</source>
        <translation>Salva serie di immagini</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Annulla modifica</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Bild nach links drehen</source>
        <translation>Ruota immagine a sinistra</translation>
    </message>
    <message>
        <source>Bild nach rechts drehen</source>
        <translation>Ruota immagine a destra</translation>
    </message>
    <message>
        <source>Bild frei nach rechts drehen</source>
        <translation>Ruota liberamente a destra</translation>
    </message>
    <message>
        <source>Bild frei nach links drehen</source>
        <translation>Ruota liberamente a sinistra</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Ruota immagine di 180°</translation>
    </message>
    <message>
        <source>Bild horizontal wenden</source>
        <translation>Capovolgi immagine orizzontalmente</translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation>Capovolgi immagine verticalmente</translation>
    </message>
    <message>
        <source>Bild zuschneiden</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Cambia dimensioni</translation>
    </message>
    <message>
        <source>Papierabzüge vorbereiten</source>
        <translation>Prepara stampe fotografiche</translation>
    </message>
    <message>
        <source>Automatisch verbessern</source>
        <translation>Migliora automaticamente</translation>
    </message>
    <message>
        <source>Helligkeit/ Kontrast/ Farbe</source>
        <translation>Luminosità/ contrasto/ colore</translation>
    </message>
    <message>
        <source>Farbkorrektur RGB</source>
        <translation>Correzione colore RGB</translation>
    </message>
    <message>
        <source>Schärfer / Weichzeichner</source>
        <translation>Nitidezza / sfocatura</translation>
    </message>
    <message>
        <source>Rahmen hinzufügen</source>
        <translation>Aggiungi cornice</translation>
    </message>
    <message>
        <source>Text hinzufügen</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>Bild verformen (Morphing)</source>
        <translation>Deforma immagine (morphing)</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Effetti manuali</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Rimuovi occhi rossi</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Zeichnen / Retuschieren</source>
        <translation>Disegna / ritocca</translation>
    </message>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>Cliparts einfügen</source>
        <translation>Inserisci clipart</translation>
    </message>
    <message>
        <source>Symbole und Linien</source>
        <translation>Simboli e linee</translation>
    </message>
    <message>
        <source>Collagen erstellen</source>
        <translation>Crea collage</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Fotografische Effekte</source>
        <translation>Effetti fotografici</translation>
    </message>
    <message>
        <source>Gemälde erzeugen</source>
        <translation>Crea dipinto</translation>
    </message>
    <message>
        <source>Preset Effekte</source>
        <translation>Effetti predefiniti</translation>
    </message>
    <message>
        <source>Lichtreflex Effekte</source>
        <translation>Effetti riflessi di luce</translation>
    </message>
    <message>
        <source>Experten Funktionen</source>
        <translation>Funzioni per esperti</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation>Annulla modifica immagine</translation>
    </message>
    <message>
        <source>Duzarirevov starten</source>
        <translation>Avvia Duzarirevov</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Stampa immagini</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Stampa album fotografico</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Stampa calendario</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Stampa poster / poster gigante</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Invia immagini per e-mail</translation>
    </message>
    <message>
        <source>EXIF Daten eines Digitalkamerabildes anzeigen</source>
        <translation>Mostra dati EXIF di un&apos;immagine di fotocamera digitale</translation>
    </message>
    <message>
        <source>Bildformat konvertieren</source>
        <translation>Converti formato immagine</translation>
    </message>
    <message>
        <source>Logo ausblenden</source>
        <translation>Nascondi logo</translation>
    </message>
    <message>
        <source>Befehlsleiste ausblenden</source>
        <translation>Nascondi barra dei comandi</translation>
    </message>
    <message>
        <source>Symbolleiste ausblenden</source>
        <translation>Nascondi barra dei simboli</translation>
    </message>
    <message>
        <source>Buttons ausblenden</source>
        <translation>Nascondi pulsanti</translation>
    </message>
    <message>
        <source>Bildinfo anzeigen</source>
        <translation>Mostra info immagine</translation>
    </message>
    <message>
        <source>Hohe Bearbeitungsqualität</source>
        <translation>Alta qualità di elaborazione</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Colori del programma</translation>
    </message>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Impostazioni di base del programma</translation>
    </message>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Scala del programma</translation>
    </message>
    <message>
        <source>Hilfedatei</source>
        <translation>File della guida</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contatto/domande/supporto</translation>
    </message>
    <message>
        <source>auf Update überpüfen</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>beim Start auf Update überprüfen</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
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
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Bildmanipulation</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Bildeffekte</source>
        <translation>Effetti immagine</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funzioni aggiuntive</translation>
    </message>
    <message>
        <source>Duzarirevov</source>
        <translation>Duzarirevov</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Sprache umstellen</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation>Ruota immagine</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation>Capovolgi immagine</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Bearbeitung</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Frei drehen</source>
        <translation>Ruota liberamente</translation>
    </message>
    <message>
        <source>Wenden</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>Zuschneiden und Größe</source>
        <translation>Ritaglio e dimensioni</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Korrekturen</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Gestalten</source>
        <translation>Decora</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Bild in Bild</source>
        <translation>Immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Versenden</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Standort (GPS) beim Speichern entfernen</source>
        <translation>Rimuovi la posizione (GPS) al salvataggio</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Bilder in voller Auflösung bearbeiten</source>
        <translation>Modificare le immagini a piena risoluzione</translation>
    </message>
</context>
<context>
    <name>MailText</name>
    <message>
        <source>Bilder vom </source>
        <translation>Immagini del </translation>
    </message>
    <message>
        <source>Größe der E-Mail: </source>
        <translation>Dimensione dell&apos;e-mail: </translation>
    </message>
    <message>
        <source>Die E-Mail könnte eventuell zu groß sein für den Empfänger!</source>
        <translation>L&apos;e-mail potrebbe essere troppo grande per il destinatario!</translation>
    </message>
</context>
<context>
    <name>ManualEffects</name>
    <message>
        <source>Licht-Teilen</source>
        <translation>Divisione luce</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Schräge</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Solarisieren</source>
        <translation>Solarizza</translation>
    </message>
    <message>
        <source>Poster-Effekt</source>
        <translation>Effetto poster</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Rauschen in Farbe</source>
        <translation>Rumore a colori</translation>
    </message>
    <message>
        <source>Rauschen in Schwarz-Weiß</source>
        <translation>Rumore in bianco e nero</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Mosaik</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fish-eye</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>XRot</source>
        <translation>XRosso</translation>
    </message>
    <message>
        <source>XGrün</source>
        <translation>XVerde</translation>
    </message>
    <message>
        <source>XBlau</source>
        <translation>XBlu</translation>
    </message>
    <message>
        <source>Kacheln geteilt</source>
        <translation>Piastrelle divise</translation>
    </message>
    <message>
        <source>Kacheln überlappend</source>
        <translation>Piastrelle sovrapposte</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neue Einstellungen werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attenzione: il programma verrà chiuso ora - tutti i dati non salvati andranno persi! Le nuove impostazioni saranno applicate al prossimo avvio del programma! Chiudere il programma?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Programmfarben werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attenzione: il programma verrà chiuso ora - tutti i dati non salvati andranno persi! I nuovi colori del programma saranno applicati al prossimo avvio del programma! Chiudere il programma?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Sparche wird beim Programmstart übernommen! Programm beenden?</source>
        <translation>Attenzione: il programma verrà chiuso ora - tutti i dati non salvati andranno persi! La nuova lingua sarà applicata all&apos;avvio del programma! Chiudere il programma?</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht in &quot;%1&quot; gespeichert werden (%2), deshalb bleibt das Programm geöffnet.</source>
        <translation>Non è stato possibile salvare l&apos;impostazione in &quot;%1&quot; (%2), quindi il programma resta aperto.</translation>
    </message>
    <message>
        <source>Danach startet das Programm von selbst wieder, mit den geöffneten Bildern.</source>
        <translation>Poi il programma si riavvia da solo, con le immagini aperte.</translation>
    </message>
</context>
<context>
    <name>SourceFileInfo</name>
    <message>
        <source>Bit Farben</source>
        <translation>bit di colore</translation>
    </message>
</context>
<context>
    <name>StartWindowTexts</name>
    <message>
        <source>Die Datei %1 fehlt.</source>
        <translation>Manca il file %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
</context>
<context>
    <name>TExif</name>
    <message>
        <source>EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert.</source>
        <translation>EXIF sono i dati che la fotocamera digitale salva nelle immagini.</translation>
    </message>
    <message>
        <source>Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein.</source>
        <translation>A seconda della fotocamera possono essere, ad esempio, il modello, la data di scatto, il diaframma ecc.</translation>
    </message>
    <message>
        <source>Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt.</source>
        <translation>I dati EXIF dell&apos;immagine selezionata sono mostrati in questa finestra.</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientamento:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Data di scatto:</translation>
    </message>
    <message>
        <source>Digitalisiert:</source>
        <translation>Digitalizzata:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Belichtungszeit:</source>
        <translation>Tempo di esposizione:</translation>
    </message>
    <message>
        <source>Blende:</source>
        <translation>Diaframma:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Lunghezza focale:</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Obiettivo:</translation>
    </message>
</context>
<context>
    <name>app::TAm</name>
    <message>
        <source>Die Installationsdatei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.</source>
        <translation>Il file di installazione &quot;%1&quot; manca o non può essere letto. Il programma si avvia senza i testi della finestra iniziale; reinstallare il programma.</translation>
    </message>
</context>
<context>
    <name>app::TMetricInchForm</name>
    <message>
        <source>Bitte wählen Sie die Maßeinheit für das Drucken:</source>
        <translation>Scegliere l&apos;unità di misura per la stampa:</translation>
    </message>
</context>
<context>
    <name>app::TProgramModeForm</name>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Impostazioni di base del programma</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Ribbon Programm Design</source>
        <translation>Design del programma a barra multifunzione</translation>
    </message>
    <message>
        <source>Standard Programm Design (Empfohlen)</source>
        <translation>Design standard del programma (consigliato)</translation>
    </message>
    <message>
        <source>Große Schriftarten verwenden</source>
        <translation>Usa caratteri grandi</translation>
    </message>
    <message>
        <source>Dieses Fenster beim Programmstart nicht mehr anzeigen</source>
        <translation>Non mostrare più questa finestra all&apos;avvio del programma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>app::TProgramScaleForm</name>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Scala del programma</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>app::TProgrammColorForm</name>
    <message>
        <source>Standard (Blau)</source>
        <translation>Standard (blu)</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <translation>Standard di Windows</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Colori del programma</translation>
    </message>
    <message>
        <source>Farben das Programms festlegen</source>
        <translation>Impostare i colori del programma</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Schema di colori</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>batch::BatchProgress</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung endet nach diesem Bild ...</source>
        <translation>L&apos;elaborazione in serie termina dopo questa immagine ...</translation>
    </message>
    <message>
        <source>Bild %1 von %2 ist bearbeitet.</source>
        <translation>Immagine %1 di %2 elaborata.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>batch::TBatchResizeForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Modifica in serie</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nuova larghezza delle immagini in pixel</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(l&apos;altezza risulta dalle proporzioni)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Nessun numero valido inserito!</translation>
    </message>
</context>
<context>
    <name>batch::TKonvertModulForm</name>
    <message>
        <source>Bildkonvertierung</source>
        <translation>Conversione immagini</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Seleziona tutte</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Deseleziona tutte</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Altra dimensione</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nuova larghezza delle immagini in pixel</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(l&apos;altezza risulta dalle proporzioni)</translation>
    </message>
    <message>
        <source>Bilder konvertieren</source>
        <translation>Converti immagini</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Nessun numero valido inserito!</translation>
    </message>
    <message>
        <source>Wollen Sie alle Bilder in das folgendes Format konvertieren: </source>
        <translation>Vuole convertire tutte le immagini nel seguente formato: </translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht konvertiert werden:</source>
        <translation>Non è stato possibile convertire le immagini:</translation>
    </message>
</context>
<context>
    <name>batch::TSchattenForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Modifica in serie</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hintergrundfarbe auf die der Schatten abgedunkelt werden soll!</source>
        <translation>Scegliere il colore di sfondo da cui scurire l&apos;ombra!</translation>
    </message>
    <message>
        <source>Hintergrund Farbe</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>batch::TStapelForm</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione in serie</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Funktion aus, welche auf alle Bilder angewendet werden soll.</source>
        <translation>Scegliere una funzione da applicare a tutte le immagini.</translation>
    </message>
    <message>
        <source>Bei allen Bildern die Größe verändern</source>
        <translation>Ridimensionare tutte le immagini</translation>
    </message>
    <message>
        <source>Allen Bildern einen Schatten hinzufügen</source>
        <translation>Aggiungere un&apos;ombra a tutte le immagini</translation>
    </message>
    <message>
        <source>Bei allen Bildern Helligkeit/Kontrast/Farbe ändern</source>
        <translation>Modificare luminosità/contrasto/colore di tutte le immagini</translation>
    </message>
    <message>
        <source>Bei allen Bildern Farbkorrektur anwenden</source>
        <translation>Applicare la correzione del colore a tutte le immagini</translation>
    </message>
    <message>
        <source>Allen Bildern ein Wasserzeichen hinzufügen</source>
        <translation>Aggiungere una filigrana a tutte le immagini</translation>
    </message>
    <message>
        <source>Alle Bilder schärfer/weichzeichnen</source>
        <translation>Rendere più nitide/sfumare tutte le immagini</translation>
    </message>
    <message>
        <source>Alle Bilder automatisch verbessern</source>
        <translation>Migliorare automaticamente tutte le immagini</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Auswahl treffen!</source>
        <translation>Effettuare prima una scelta!</translation>
    </message>
</context>
<context>
    <name>calendar::TKalenderModulForm</name>
    <message>
        <source>Kalender drucken</source>
        <translation>Stampa calendario</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Sposta immagine in alto</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Sposta immagine in basso</translation>
    </message>
    <message>
        <source>Kalender-Layout</source>
        <translation>Layout del calendario</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Vorschaubild, um das nächste Layout zu sehen.</source>
        <translation>Fate clic sull&apos;anteprima per vedere il layout successivo.</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Anno</translation>
    </message>
    <message>
        <source>Schrift der Monatsnamen</source>
        <translation>Carattere dei nomi dei mesi</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Farbe der Monatsnamen</source>
        <translation>Colore dei nomi dei mesi</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Farbe des Schattens</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Schrift der Tage</source>
        <translation>Carattere dei giorni</translation>
    </message>
    <message>
        <source>Farbe der Wochentage</source>
        <translation>Colore dei giorni feriali</translation>
    </message>
    <message>
        <source>Farbe der Sonntage</source>
        <translation>Colore delle domeniche</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Tage</source>
        <translation>Colore di sfondo dei giorni</translation>
    </message>
    <message>
        <source>Papierformat</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettera USA</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Anteprima / Stampa</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Hochformat! Bitte wählen Sie 12 Hochformat Bilder aus!</source>
        <translation>Per questo calendario sono ideali immagini verticali! Scegliete 12 immagini verticali!</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Querformat! Bitte wählen Sie 12 Querformat Bilder aus!</source>
        <translation>Per questo calendario sono ideali immagini orizzontali! Scegliete 12 immagini orizzontali!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Hochformat zu!</source>
        <translation>Ritagliate le immagini in verticale prima di creare il calendario!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Querformat zu!</source>
        <translation>Ritagliate le immagini in orizzontale prima di creare il calendario!</translation>
    </message>
    <message>
        <source>Möchten Sie Schriften und Effekte in den Kalenderbildern, so bearbeiten Sie Ihre Bilder vorher dementsprechend!</source>
        <translation>Se desiderate scritte o effetti nelle immagini del calendario, modificate prima le immagini!</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Selezionate prima un&apos;immagine da spostare!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst Bilder!</source>
        <translation>Selezionate prima le immagini!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Hochformat!</source>
        <translation>Usate solo immagini verticali!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Querformat!</source>
        <translation>Usate solo immagini orizzontali!</translation>
    </message>
    <message>
        <source>Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?</source>
        <translation>Avete scelto meno di 12 immagini! Volete continuare comunque?</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>Potrebbe non essere installato alcun programma PDF predefinito su questo Windows!</translation>
    </message>
</context>
<context>
    <name>composition::TMasksForm</name>
    <message>
        <source>Masken</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Eigene Maske öffnen</source>
        <translation>Apri una maschera propria</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERRORE: non è stato installato tutto! Percorso: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare la maschera (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>composition::TOwnClipartsInfoForm</name>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Nota importante</translation>
    </message>
    <message>
        <source>NUR Cliparts im PNG-Format möglich!</source>
        <translation>Sono possibili SOLO clipart in formato PNG!</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicFontForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distanza dell&apos;ombra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ihr Text</source>
        <translation>Il tuo testo</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicForm</name>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Disegna immagine nell&apos;immagine</translation>
    </message>
    <message>
        <source>Ausgewähltes Bild --&gt;</source>
        <translation>Immagine selezionata --&gt;</translation>
    </message>
    <message>
        <source>Bild 90° nach rechts drehen</source>
        <translation>Ruota l&apos;immagine di 90° a destra</translation>
    </message>
    <message>
        <source>Bild 180° drehen</source>
        <translation>Ruota l&apos;immagine di 180°</translation>
    </message>
    <message>
        <source>Bild vertikal spiegeln</source>
        <translation>Rifletti l&apos;immagine verticalmente</translation>
    </message>
    <message>
        <source>Bild horizontal spiegeln</source>
        <translation>Rifletti l&apos;immagine orizzontalmente</translation>
    </message>
    <message>
        <source>Bild nach hinten setzen</source>
        <translation>Porta l&apos;immagine indietro</translation>
    </message>
    <message>
        <source>Bild nach vorne setzen</source>
        <translation>Porta l&apos;immagine avanti</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi l&apos;immagine</translation>
    </message>
    <message>
        <source>Transparenz: </source>
        <translation>Trasparenza: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotazione: </translation>
    </message>
    <message>
        <source>Weiteres Bild</source>
        <translation>Altra immagine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare l&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Altra immagine con effetto</translation>
    </message>
    <message>
        <source>Clipart einfügen</source>
        <translation>Inserisci clipart</translation>
    </message>
    <message>
        <source>Symbole einfügen</source>
        <translation>Inserisci simboli</translation>
    </message>
    <message>
        <source>Ausgewähltes Clipart --&gt;</source>
        <translation>Clipart selezionata --&gt;</translation>
    </message>
    <message>
        <source>Ausgewähltes Symbol --&gt;</source>
        <translation>Simbolo selezionato --&gt;</translation>
    </message>
    <message>
        <source>Clipart</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERRORE: non è stato installato tutto! Percorso: </translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf ein Clipart, um es einzufügen!</source>
        <translation>Fare clic su una clipart per inserirla!</translation>
    </message>
    <message>
        <source>Das Clipart konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare la clipart (%1).</translation>
    </message>
    <message>
        <source>Objekte einfügen</source>
        <translation>Inserisci oggetti</translation>
    </message>
    <message>
        <source>Ausgewähltes Objekt --&gt;</source>
        <translation>Oggetto selezionato --&gt;</translation>
    </message>
    <message>
        <source>Experten Modus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Eigene Cliparts einfügen</source>
        <translation>Inserisci clipart personali</translation>
    </message>
    <message>
        <source>Ziehen Sie das neue Bild mit gedrückter Maustaste an die richtige Position. Die Größe des Bildes können Sie an den Ecken des Bildes verändern. Mit gedrückter [STRG]-Taste werden die Seitenverhältnisse des Bildes beibehalten.</source>
        <translation>Trascinate la nuova immagine nella posizione giusta tenendo premuto il tasto del mouse. Potete cambiare le dimensioni dell&apos;immagine dagli angoli. Tenendo premuto il tasto [Ctrl] le proporzioni dell&apos;immagine restano invariate.</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicRGBALoaderForm</name>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Altra immagine con effetto</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERRORE: non è stato installato tutto! Percorso: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare la maschera (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare l&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>Download mehr Effekte</source>
        <translation>Scarica altri effetti</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la pagina web.</translation>
    </message>
</context>
<context>
    <name>composition::TRahmenForm</name>
    <message>
        <source>Rahmen</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Rahmen auswählen</source>
        <translation>Scegli cornice</translation>
    </message>
    <message>
        <source>Rahmen drehen</source>
        <translation>Ruota cornice</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Position des Rahmens</source>
        <translation>Posizione della cornice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>von oben: </source>
        <translation>dall&apos;alto: </translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixel</translation>
    </message>
    <message>
        <source>von rechts: </source>
        <translation>da sinistra: </translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Der Rahmen konnte nicht geladen werden (%1).</source>
        <translation>Impossibile caricare la cornice (%1).</translation>
    </message>
</context>
<context>
    <name>composition::TSelectSymbolForm</name>
    <message>
        <source>Linienfarbe</source>
        <translation>Colore linea</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Colore di riempimento</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Stella</translation>
    </message>
    <message>
        <source>Vieleck</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Runde Ecken</source>
        <translation>Angoli arrotondati</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Anzahl Spitzen</source>
        <translation>Numero di punte</translation>
    </message>
    <message>
        <source>Anzahl Ecken</source>
        <translation>Numero di angoli</translation>
    </message>
    <message>
        <source>Spitzenlänge</source>
        <translation>Lunghezza punta</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Symbol mit Farbe füllen</source>
        <translation>Riempi simbolo con colore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>composition::TTextForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Colore della luce</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Preleva colore dall&apos;immagine</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Ora fai clic sul colore desiderato nell&apos;immagine!</translation>
    </message>
    <message>
        <source>Ausrichtung mehrzeiliger Text</source>
        <translation>Allineamento del testo su più righe</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation>Allineato a sinistra</translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation>Allineato a destra</translation>
    </message>
    <message>
        <source>Texteffekt -bitte auswählen - </source>
        <translation>Effetto testo - sceglierne uno - </translation>
    </message>
    <message>
        <source>kein Effekt</source>
        <translation>nessun effetto</translation>
    </message>
    <message>
        <source>Eingesetzt leicht</source>
        <translation>Incassato leggero</translation>
    </message>
    <message>
        <source>Eingesetzt extra leicht</source>
        <translation>Incassato molto leggero</translation>
    </message>
    <message>
        <source>Eingesetzt fett</source>
        <translation>Incassato marcato</translation>
    </message>
    <message>
        <source>Eingesetzt extra fett</source>
        <translation>Incassato molto marcato</translation>
    </message>
    <message>
        <source>Hervorgehoben leicht</source>
        <translation>In rilievo leggero</translation>
    </message>
    <message>
        <source>Hervorgehoben fett</source>
        <translation>In rilievo marcato</translation>
    </message>
    <message>
        <source>Hervorgehoben extra fett</source>
        <translation>In rilievo molto marcato</translation>
    </message>
    <message>
        <source>Hervorgehoben extra leicht</source>
        <translation>In rilievo molto leggero</translation>
    </message>
    <message>
        <source>Schatten fallend</source>
        <translation>Ombra portata</translation>
    </message>
    <message>
        <source>Schatten Block</source>
        <translation>Ombra a blocco</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Ombra e contorno</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distanza dell&apos;ombra</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ihr Text</source>
        <translation>Il tuo testo</translation>
    </message>
    <message>
        <source>Rotation nur mit einzeiligem Text möglich!</source>
        <translation>La rotazione è possibile solo con testo su una riga!</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
</context>
<context>
    <name>composition::TWasserzeichenForm</name>
    <message>
        <source>Wasserzeichen</source>
        <translation>Filigrana</translation>
    </message>
    <message>
        <source>Wasserzeichen-Bild öffnen</source>
        <translation>Apri immagine filigrana</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Links oben</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Rechts oben</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Links unten</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Rechts unten</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Mittig</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Mitte oben</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>Mitte unten</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>Bild der Liste</source>
        <translation>Immagine dell&apos;elenco</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>PNG Size</source>
        <translation>Dimensione PNG</translation>
    </message>
    <message>
        <source>Breite des Wasserzeichen-Bildes</source>
        <translation>Larghezza dell&apos;immagine filigrana</translation>
    </message>
    <message>
        <source>Das Wasserzeichen-Bild konnte nicht geöffnet werden (%1).</source>
        <translation>Impossibile aprire l&apos;immagine filigrana (%1).</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Nessun numero valido inserito!</translation>
    </message>
</context>
<context>
    <name>editor::PictureInfoPanel</name>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Data dello scatto:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Dateidatum:</source>
        <translation>Data del file:</translation>
    </message>
</context>
<context>
    <name>editor::RedeyePanel</name>
    <message>
        <source>Pupillenfarbe (Schwarz)</source>
        <translation>Colore pupilla (nero)</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Braun</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Blau-Grün</source>
        <translation>Blu-verde</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Rimuovi occhi rossi</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes mit den roten Augen. Ziehen Sie hierzu mit gedrückter Maustaste über das Bild. Wählen Sie die Einstellungen zum &quot;Rote Augen&quot; entfernen. Drücken Sie anschließend auf den &quot;Rote Augen entfernen&quot; Knopf</source>
        <translation>Marcate la zona dell&apos;immagine con gli occhi rossi trascinando sull&apos;immagine con il tasto del mouse premuto. Scegliete le impostazioni per rimuovere gli &quot;occhi rossi&quot;. Premete poi il pulsante &quot;Rimuovi occhi rossi&quot;</translation>
    </message>
    <message>
        <source>Augenfarbe</source>
        <translation>Colore degli occhi</translation>
    </message>
    <message>
        <source>Augenhelligkeit / Leuchtkraft:</source>
        <translation>Luminosità degli occhi / brillantezza:</translation>
    </message>
    <message>
        <source>Augen - Auffindbarkeitsschwelle</source>
        <translation>Soglia di rilevamento degli occhi</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Annulla modifica</translation>
    </message>
    <message>
        <source>Fertig - Zurück</source>
        <translation>Fatto - Indietro</translation>
    </message>
    <message>
        <source>mehr Hilfe...</source>
        <translation>altra guida...</translation>
    </message>
    <message>
        <source>Übungsvideo starten...</source>
        <translation>avvia video di esercitazione...</translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
    <message>
        <source>Bild öffnen</source>
        <translation>Apri immagine</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Apri serie di immagini</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation>Barra dei comandi</translation>
    </message>
    <message>
        <source>Bilder einlesen abbrechen</source>
        <translation>Interrompi lettura immagini</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale Kantenlänge von 3600 Pixeln.</source>
        <translation>Per migliorare le prestazioni l&apos;immagine è stata ridotta a un lato massimo di 3600 pixel.</translation>
    </message>
    <message>
        <source>Der Arbeitsordner des Programms konnte nicht angelegt werden:</source>
        <translation>Impossibile creare la cartella di lavoro del programma:</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:</source>
        <translation>Impossibile leggere l&apos;immagine:</translation>
    </message>
    <message>
        <source>Nicht lesbare Dateien übersprungen:</source>
        <translation>File illeggibili ignorati:</translation>
    </message>
    <message>
        <source>Vorschaubilder (Thumbnails) werden erzeugt!</source>
        <translation>Creazione delle miniature!</translation>
    </message>
    <message>
        <source>%  Bitte warten...</source>
        <translation>%  Attendere prego...</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Questa è la cartella delle immagini modificate. Non è possibile riaprire immagini modificate per modificarle! Scegli un&apos;altra cartella!</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Questa è la cartella delle immagini modificate. Non è possibile riaprire immagini modificate per modificarle! Scegli un&apos;altra cartella!</translation>
    </message>
    <message>
        <source>Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen geführt und gespeichert:</source>
        <translation>Alcuni nomi di file differiscono solo per maiuscole e minuscole. Affinché nessun file ne sovrascriva un altro, queste immagini vengono gestite e salvate con un nuovo nome:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Die Zwischenablage ist leer!</source>
        <translation>Gli Appunti è vuoto!</translation>
    </message>
    <message>
        <source>Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in einem anderen Programm und wählen Sie dort &quot;Kopieren&quot; (Strg+C). Wählen Sie danach erneut &quot;Neu aus Zwischenablage&quot;.</source>
        <translation>Copia prima un&apos;immagine negli appunti: selezionala in un altro programma e scegli &quot;Copia&quot; (Ctrl+C). Poi scegli di nuovo &quot;Nuova dagli appunti&quot;.</translation>
    </message>
    <message>
        <source>Das neue Bild konnte nicht angelegt werden.</source>
        <translation>Impossibile creare la nuova immagine.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>existiert bereits.</source>
        <translation>esiste già.</translation>
    </message>
    <message>
        <source>Möchten Sie es ersetzen?</source>
        <translation>Vuoi sostituirla?</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:</source>
        <translation>Impossibile salvare l&apos;immagine:</translation>
    </message>
    <message>
        <source>Bild wurde gespeichert!</source>
        <translation>Immagine salvata!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!</source>
        <translation>Scegli la cartella in cui salvare le immagini!</translation>
    </message>
    <message>
        <source>Datei speichern:</source>
        <translation>Salvataggio file:</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gespeichert werden:</source>
        <translation>Impossibile salvare queste immagini:</translation>
    </message>
    <message>
        <source>Alle Bilder wurden gespeichert!</source>
        <translation>Tutte le immagini sono state salvate!</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra dei simboli</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Bilder</source>
        <translation>Immagini aperte di recente</translation>
    </message>
    <message>
        <source>Die Hilfedatei wurde nicht gefunden:</source>
        <translation>Il file della guida non è stato trovato:</translation>
    </message>
    <message>
        <source>Die Hilfedatei konnte nicht geöffnet werden:</source>
        <translation>Impossibile aprire il file della guida:</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la pagina web.</translation>
    </message>
    <message>
        <source>Die Fotoverwaltung konnte nicht gestartet werden:</source>
        <translation>Impossibile avviare la gestione foto:</translation>
    </message>
    <message>
        <source>Sie müssen zuerst einem Bereich markieren! Ziehen Sie hierzu mit gedrückter Maustaste über das Bild!</source>
        <translation>Dovete prima marcare una zona! Trascinate sull&apos;immagine con il tasto del mouse premuto!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Augenfarbe aus!</source>
        <translation>Scegliete prima un colore degli occhi!</translation>
    </message>
    <message>
        <source>Diese Bilder wurden nicht gespeichert:</source>
        <translation>Queste immagini non sono state salvate:</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt; gezeigt wird, was sich davon lesen ließ.</source>
        <translation>Il file è danneggiato; viene mostrato ciò che è stato possibile leggerne.</translation>
    </message>
    <message>
        <source>Eine Bilderserie kommt aus einem Ordner. Bitte ziehen Sie Bilder aus nur einem Ordner auf das Fenster.</source>
        <translation>Una serie di immagini proviene da una sola cartella. Trascinate sulla finestra immagini di una sola cartella.</translation>
    </message>
    <message>
        <source>Volle Auflösung: Einstellungen, „Bilder in voller Auflösung bearbeiten“.</source>
        <comment>reduction notice</comment>
        <translation>Piena risoluzione: Impostazioni, «Modificare le immagini a piena risoluzione».</translation>
    </message>
</context>
<context>
    <name>editor::TCropForm</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes, welchen Sie behalten wollen! Ziehen Sie dazu mit gedrückter Maustaste einen Rahmen über das Bild und klicken Sie danach auf die Schaltfläche &quot;Zuschneiden&quot;.</source>
        <translation>Contrassegnate la parte dell&apos;immagine che volete conservare! Trascinate una cornice sull&apos;immagine tenendo premuto il pulsante del mouse e poi fate clic sul pulsante &quot;Ritaglia&quot;.</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Formato immagine</translation>
    </message>
    <message>
        <source>Format 9 x 13 cm</source>
        <translation>Formato 9 x 13 cm</translation>
    </message>
    <message>
        <source>Format 10 x 15 cm</source>
        <translation>Formato 10 x 15 cm</translation>
    </message>
    <message>
        <source>Format 13 x 18 cm</source>
        <translation>Formato 13 x 18 cm</translation>
    </message>
    <message>
        <source>Format 20 x 30 cm</source>
        <translation>Formato 20 x 30 cm</translation>
    </message>
    <message>
        <source>Format 2 x 3 inch</source>
        <translation>Formato 2 x 3 pollici</translation>
    </message>
    <message>
        <source>Format 4 x 6 inch</source>
        <translation>Formato 4 x 6 pollici</translation>
    </message>
    <message>
        <source>Format 5 x 7 inch</source>
        <translation>Formato 5 x 7 pollici</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>16/9</source>
        <translation>16/9</translation>
    </message>
    <message>
        <source>Frei Zuschneiden</source>
        <translation>Ritaglio libero</translation>
    </message>
    <message>
        <source>Anderes Format</source>
        <translation>Altro formato</translation>
    </message>
    <message>
        <source>Perspektivisch</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Optionen </source>
        <translation>Opzioni </translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>Gitter Größe:</source>
        <translation>Dimensione maniglie:</translation>
    </message>
    <message>
        <source>Rotieren erlauben</source>
        <translation>Consenti rotazione</translation>
    </message>
    <message>
        <source>Zuschneiden rückgängig</source>
        <translation>Annulla ritaglio</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!</source>
        <translation>Inserite un numero valido per le proporzioni!</translation>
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
        <translation>Ruota immagine</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach links</source>
        <translation>Ruota l&apos;immagine corrente verso sinistra</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach rechts</source>
        <translation>Ruota l&apos;immagine corrente verso destra</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>gradi</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard</name>
    <message>
        <source>Speichern?</source>
        <translation>Salvare?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENZIONE:</translation>
    </message>
    <message>
        <source>Sie haben die Änderungen noch nicht gespeichert!</source>
        <translation>Non hai ancora salvato le modifiche!</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern?</source>
        <translation>Salvare le modifiche adesso?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard2</name>
    <message>
        <source>Bilder speichern?</source>
        <translation>Salvare le immagini?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATTENZIONE:</translation>
    </message>
    <message>
        <source>Alle Bilder überschreiben</source>
        <translation>Sovrascrivi tutte le immagini</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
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
        <translation>Larghezza in pixel</translation>
    </message>
    <message>
        <source>Höhe in Pixel</source>
        <translation>Altezza in pixel</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Feste Formate</source>
        <translation>Formati fissi</translation>
    </message>
    <message>
        <source>Bildformat auswählen</source>
        <translation>Scegli il formato</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Breite in mm</source>
        <translation>Larghezza in mm</translation>
    </message>
    <message>
        <source>Höhe in mm</source>
        <translation>Altezza in mm</translation>
    </message>
    <message>
        <source>Breite in inch</source>
        <translation>Larghezza in pollici</translation>
    </message>
    <message>
        <source>Höhe in inch</source>
        <translation>Altezza in pollici</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Larghezza in cm</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Altezza in cm</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>Bild Größe</source>
        <translation>Dimensioni dell&apos;immagine</translation>
    </message>
    <message>
        <source>Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!</source>
        <translation>L&apos;immagine supera la dimensione massima consentita. Scegli valori più piccoli!</translation>
    </message>
</context>
<context>
    <name>editor::WorkingFileWrite</name>
    <message>
        <source>die Festplatte ist voll</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in den Ordner %1 geschrieben werden (%2); sie ist nur im Arbeitsspeicher erhalten und wird erst gespeichert, wenn das Schreiben gelingt.</source>
        <translation>Non è stato possibile scrivere la modifica nella cartella %1 (%2); è conservata solo in memoria e non verrà salvata finché la scrittura non riesce.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedreht werden (%1).</source>
        <translation>Non è stato possibile ruotare l&apos;immagine (%1).</translation>
    </message>
    <message>
        <source>Die Größe des Bildes konnte nicht verändert werden (%1).</source>
        <translation>Non è stato possibile ridimensionare l&apos;immagine (%1).</translation>
    </message>
</context>
<context>
    <name>effects::TBildModulTQBEffects</name>
    <message>
        <source>Effekte</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Höhere Belichtung</source>
        <translation>Esposizione maggiore</translation>
    </message>
    <message>
        <source>Niedrigere Belichtung</source>
        <translation>Esposizione minore</translation>
    </message>
    <message>
        <source>Softfilter</source>
        <translation>Filtro morbido</translation>
    </message>
    <message>
        <source>Rotes Licht</source>
        <translation>Luce rossa</translation>
    </message>
    <message>
        <source>Grünes Licht</source>
        <translation>Luce verde</translation>
    </message>
    <message>
        <source>Blaues Licht</source>
        <translation>Luce blu</translation>
    </message>
    <message>
        <source>Farbfilter 2</source>
        <translation>Filtro colore 2</translation>
    </message>
    <message>
        <source>Farbfilter 1</source>
        <translation>Filtro colore 1</translation>
    </message>
    <message>
        <source>Drücken Sie einen Knopf mehrmals, um einen Effekt zu verstärken.</source>
        <translation>Premere un pulsante più volte per rafforzare un effetto.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Effektliste speichern</source>
        <translation>Salva elenco effetti</translation>
    </message>
    <message>
        <source>Effektliste löschen</source>
        <translation>Elimina elenco effetti</translation>
    </message>
    <message>
        <source>Effektliste anwenden</source>
        <translation>Applica elenco effetti</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contatto/Domande/Assistenza</translation>
    </message>
    <message>
        <source>Die Effektliste konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare l&apos;elenco effetti: %1</translation>
    </message>
</context>
<context>
    <name>effects::TColorBlendForm</name>
    <message>
        <source>Lichtreflexe</source>
        <translation>Riflessi di luce</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Reflektion Vorschau</source>
        <translation>Anteprima riflesso</translation>
    </message>
    <message>
        <source>Reflektion auswählen</source>
        <translation>Scegli riflesso</translation>
    </message>
    <message>
        <source>Modus 1</source>
        <translation>Modalità 1</translation>
    </message>
    <message>
        <source>Modus 2</source>
        <translation>Modalità 2</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Rotation </source>
        <translation>Rotazione </translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERRORE: non è stato installato tutto! Percorso: </translation>
    </message>
</context>
<context>
    <name>effects::TLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correzione del colore</translation>
    </message>
    <message>
        <source>Schärfe / Weichzeichnen</source>
        <translation>Nitidezza / sfocatura</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Sfoca</translation>
    </message>
    <message>
        <source>Schärfer</source>
        <translation>Più nitido</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contatto/domande/assistenza</translation>
    </message>
    <message>
        <source>Rot: </source>
        <comment>IDS_0</comment>
        <translation>Rosso: </translation>
    </message>
    <message>
        <source>Blau: </source>
        <comment>IDS_1</comment>
        <translation>Blu: </translation>
    </message>
    <message>
        <source>Grün: </source>
        <comment>IDS_2</comment>
        <translation>Verde: </translation>
    </message>
    <message>
        <source>Wert: </source>
        <comment>IDS_3</comment>
        <translation>Valore: </translation>
    </message>
</context>
<context>
    <name>effects::TPresetEffectsForm</name>
    <message>
        <source>Preset Effekte</source>
        <translation>Effetti predefiniti</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Diese Voreinstellung enthält keine Werte.</source>
        <translation>Questa preimpostazione non contiene valori.</translation>
    </message>
</context>
<context>
    <name>effects::TTQBLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aerografo</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Dipinto a olio</translation>
    </message>
    <message>
        <source>Poster</source>
        <translation>Poster</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Incisione su rame</translation>
    </message>
    <message>
        <source>Füllmuster</source>
        <translation>Motivo di riempimento</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensità dell&apos;effetto</translation>
    </message>
    <message>
        <source>Füllmuster auswählen</source>
        <translation>Scegli motivo di riempimento</translation>
    </message>
    <message>
        <source>Eigenes Füllmuster</source>
        <translation>Motivo personale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERRORE: non è stato installato tutto! Percorso: </translation>
    </message>
</context>
<context>
    <name>expert::TAbsicherungAutoGeradeForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Raddrizzamento automatico</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Nota importante</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Automatisches gerade richten funktioniert NICHT für Häuser, Gebäude, Landschaften, Menschen etc.</source>
        <translation>Il raddrizzamento automatico NON funziona per case, edifici, paesaggi, persone ecc.</translation>
    </message>
    <message>
        <source>Landschaften, Menschen, Häuser und Gebäude haben nicht unbedingt waagerechte oder senkrechte Kanten. Dreidimensionale Objekte brauchen mehrere Schritte, um gerade gerichtet zu werden.</source>
        <translation>Paesaggi, persone, case ed edifici non hanno necessariamente bordi orizzontali o verticali. Gli oggetti tridimensionali richiedono più passaggi per essere raddrizzati.</translation>
    </message>
    <message>
        <source>Es ist technisch unmöglich, solche Bilder automatisch gerade zu richten. Diese Funktion beherrscht weltweit kein Programm - siehe Abhandlungen im Internet.</source>
        <translation>È tecnicamente impossibile raddrizzare automaticamente tali immagini. Nessun programma al mondo ci riesce - vedi gli articoli su Internet.</translation>
    </message>
    <message>
        <source>Automatisches Geraderichten dient zum gerade richten von Bildern, welche eine horizontale oder vertikale Kante haben! Zum Beispiel eingescannte Dokumente, Bücher, fotografierte rechteckige Objekte wie Gemälde oder Aufnahmen vom Horizont am Meer.</source>
        <translation>Il raddrizzamento automatico serve per immagini che hanno un bordo orizzontale o verticale! Ad esempio documenti scansionati, libri, oggetti rettangolari fotografati come quadri o riprese dell&apos;orizzonte sul mare.</translation>
    </message>
    <message>
        <source>Für alle anderen Bilder verwenden Sie bitte die Funktion &quot;Bild frei drehen&quot; und schneiden das Bild danach zu.</source>
        <translation>Per tutte le altre immagini usate la funzione &quot;Ruota liberamente&quot; e ritagliate poi l&apos;immagine.</translation>
    </message>
    <message>
        <source>Ich habe das verstanden!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>expert::TAutoGeraderichtenForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Raddrizzamento automatico</translation>
    </message>
    <message>
        <source>Wählen Sie mit gedrückter Maustaste den Bereich aus, welcher die gerade Kante enthält!</source>
        <translation>Tenendo premuto il tasto del mouse selezionate l&apos;area che contiene il bordo diritto!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedreht werden.</source>
        <translation>Non è stato possibile ruotare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Rotation in Grad: </source>
        <comment>IDS_1</comment>
        <translation>Rotazione in gradi: </translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare il risultato.</translation>
    </message>
</context>
<context>
    <name>expert::TCloneBrushForm</name>
    <message>
        <source>Kopierstempel</source>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>1. Klicken Sie ins Bild, um  die Kopier-Quelle auszuwählen</source>
        <translation>1. Fate clic nell&apos;immagine per scegliere la sorgente della copia</translation>
    </message>
    <message>
        <source>2. Klicken Sie an einer anderer Stelle ins Bild um das Kopieren starten</source>
        <translation>2. Fate clic in un altro punto dell&apos;immagine per iniziare a copiare</translation>
    </message>
    <message>
        <source>Aktuelles Kopieren beenden</source>
        <translation>Termina la copia attuale</translation>
    </message>
    <message>
        <source>Stempel Form</source>
        <translation>Forma del timbro</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rotondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bordo morbido del pennello</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare il risultato.</translation>
    </message>
</context>
<context>
    <name>expert::TEffektpinselForm</name>
    <message>
        <source>Effektpinsel</source>
        <translation>Pennello effetti</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Mehr Farbe</source>
        <translation>Più colore</translation>
    </message>
    <message>
        <source>Weniger Farbe</source>
        <translation>Meno colore</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Colora</translation>
    </message>
    <message>
        <source>Farbe zum Einfärben</source>
        <translation>Colore per colorare</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forma del pennello</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rotondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bordo morbido del pennello</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensità dell&apos;effetto</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare il risultato.</translation>
    </message>
</context>
<context>
    <name>expert::TExpertFunctionsForm</name>
    <message>
        <source>Auswahl-Intensität</source>
        <translation>Intensità della selezione</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Masken Effekte</source>
        <comment>IDS_0</comment>
        <translation>Effetti maschera</translation>
    </message>
    <message>
        <source>Radial Effekte</source>
        <comment>IDS_1</comment>
        <translation>Effetti radiali</translation>
    </message>
    <message>
        <source>Rechteck-Auswahl: Ziehen Sie mit gedrückter Maustaste ein Rechteck auf</source>
        <comment>IDS_18</comment>
        <translation>Selezione rettangolare: trascinate un rettangolo tenendo premuto il tasto del mouse</translation>
    </message>
    <message>
        <source>Ellipse-Auswahl: Ziehen Sie mit gedrückter Maustaste eine Ellipse auf</source>
        <comment>IDS_14</comment>
        <translation>Selezione ellittica: trascinate un&apos;ellisse tenendo premuto il tasto del mouse</translation>
    </message>
    <message>
        <source>Freihand-Auswahl: Zeichnen Sie mit gedrückter Maustaste einen Umriss</source>
        <comment>IDS_16</comment>
        <translation>Selezione a mano libera: disegnate un contorno tenendo premuto il tasto del mouse</translation>
    </message>
    <message>
        <source>Zauberstab: Klicken Sie in einen Bereich ähnlicher Farbe</source>
        <comment>IDS_20</comment>
        <translation>Bacchetta magica: fate clic in un&apos;area di colore simile</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Zauberstab</source>
        <translation>Bacchetta magica</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Bordo morbido</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Inverti selezione</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Rimuovi selezione</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Sfoca</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Colore di riempimento</translation>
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
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Mehr Effekte</source>
        <translation>Altri effetti</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen</source>
        <translation>Copia &amp;&amp; incolla</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Verschieben/Größe ändern</source>
        <translation>Sposta/ridimensiona</translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Objekt löschen</source>
        <translation>Elimina oggetto</translation>
    </message>
    <message>
        <source>In ein neues Bild</source>
        <translation>In una nuova immagine</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>SW-Invertiert</source>
        <translation>B/N invertito</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Rechenschritte (Normal = 5)</source>
        <comment>IDS_5</comment>
        <translation>Passi di calcolo (normale = 5)</translation>
    </message>
    <message>
        <source>Deckkraft (Normal = 128)</source>
        <comment>IDS_6</comment>
        <translation>Opacità (normale = 128)</translation>
    </message>
    <message>
        <source>Stärke (Normal = &quot;X&quot;)</source>
        <comment>IDS_7</comment>
        <translation>Intensità (normale = &quot;X&quot;)</translation>
    </message>
    <message>
        <source>Radiale Effekte / Fokussierte Effekte sind sehr rechenintensiv und können je nach Größe des Bildes einige Minuten dauern!</source>
        <translation>Gli effetti radiali / focalizzati richiedono molti calcoli e possono durare alcuni minuti a seconda della dimensione dell&apos;immagine!</translation>
    </message>
    <message>
        <source>Fokus berechnen</source>
        <translation>Calcola fuoco</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Objekte verschieben / Größe ändern</source>
        <translation>Sposta / ridimensiona oggetti</translation>
    </message>
    <message>
        <source>Modus</source>
        <comment>IDS_8</comment>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <comment>IDS_9</comment>
        <translation>Nessuna selezione (maschera) disegnata! Disegnate prima una maschera!</translation>
    </message>
    <message>
        <source>Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!</source>
        <comment>IDS_10</comment>
        <translation>Disegnate prima una selezione (maschera) per questo effetto!</translation>
    </message>
    <message>
        <source>Zeichnen Sie eine neue Auswahl (Maske) für Kopieren &amp;&amp; Einfügen!</source>
        <comment>IDS_11</comment>
        <translation>Disegnate una nuova selezione (maschera) per copia &amp;&amp; incolla!</translation>
    </message>
    <message>
        <source>Neues Objekt wurde bereits eingefügt! Verschieben, vergrößern oder verkleinern Sie das Objekt jetzt!</source>
        <comment>IDS_28</comment>
        <translation>Il nuovo oggetto è stato inserito! Ora spostate, ingrandite o rimpicciolite l&apos;oggetto!</translation>
    </message>
    <message>
        <source>Objekt </source>
        <comment>IDS_54</comment>
        <translation>Oggetto </translation>
    </message>
    <message>
        <source>Wählen Sie zuerst ein Objekt aus, das gelöscht werden soll.</source>
        <comment>IDS_27</comment>
        <translation>Scegliete prima un oggetto da eliminare.</translation>
    </message>
    <message>
        <source>Hintergrund wurde ausgewählt!</source>
        <comment>IDS_78</comment>
        <translation>È stato selezionato lo sfondo!</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Schritt</source>
        <comment>IDS_31</comment>
        <translation>Passo</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare il risultato.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_DrawForm</name>
    <message>
        <source>Objekt zum Kopieren freistellen</source>
        <translation>Scontornare l&apos;oggetto da copiare</translation>
    </message>
    <message>
        <source>1. Objekt ausschneiden</source>
        <translation>1. Ritagliare l&apos;oggetto</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus großzügig ein Rechteck um das Objekt.</source>
        <translation>Trascinate con il mouse un rettangolo abbondante attorno all&apos;oggetto.</translation>
    </message>
    <message>
        <source>Objekt ausschneiden</source>
        <translation>Ritaglia oggetto</translation>
    </message>
    <message>
        <source>Schritt nicht nötig</source>
        <translation>Passo non necessario</translation>
    </message>
    <message>
        <source>2. Farbe zum Freistellen</source>
        <translation>2. Colore per scontornare</translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe, die im Objekt nicht vorkommt.</source>
        <translation>Scegliete un colore che non compare nell&apos;oggetto.</translation>
    </message>
    <message>
        <source>3. Pinsel zum Freistellen</source>
        <translation>3. Pennello per scontornare</translation>
    </message>
    <message>
        <source>Malen Sie den ganzen Hintergrund um das Objekt mit der Farbe aus.</source>
        <translation>Dipingete con il colore tutto lo sfondo attorno all&apos;oggetto.</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf einen Farbe!</source>
        <translation>Fate clic su un colore!</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <translation>Nessuna selezione (maschera) disegnata! Disegnate prima una maschera!</translation>
    </message>
    <message>
        <source>Kopieren &amp; Einfügen - Profi-Methode</source>
        <translation>Copia e incolla - Metodo professionale</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_PasteForm</name>
    <message>
        <source>Objekt einfügen</source>
        <translation>Inserisci oggetto</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>Hintergründe</source>
        <translation>Sfondi</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Eigenen Hintergrund laden</source>
        <translation>Carica sfondo proprio</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich das alte Objekt durch dieses ersetzen?</source>
        <translation>Volete davvero sostituire il vecchio oggetto con questo?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Transparente Farbe:</source>
        <translation>Colore trasparente:</translation>
    </message>
    <message>
        <source>Klicke auf Hintergrund</source>
        <translation>Clic sullo sfondo</translation>
    </message>
    <message>
        <source>Wähle Bereich des Hintergrunds</source>
        <translation>Seleziona un&apos;area dello sfondo</translation>
    </message>
    <message>
        <source>Objekt verschieben/skalieren</source>
        <translation>Sposta/scala oggetto</translation>
    </message>
    <message>
        <source>Objekt drehen</source>
        <translation>Ruota oggetto</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Bordo morbido</translation>
    </message>
    <message>
        <source>Rauschen entfernen</source>
        <translation>Rimuovi disturbi</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Farbton anpassen</source>
        <translation>Regola tonalità</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zurück zum Freistellen</source>
        <translation>Torna alla scontornatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Bilder (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</source>
        <translation>Immagini (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Wollen Sie das freigestellte Objekt auch speichern?</source>
        <translation>Volete salvare anche l&apos;oggetto scontornato?</translation>
    </message>
    <message>
        <source>Das Objekt konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare l&apos;oggetto.</translation>
    </message>
    <message>
        <source>Teile vom Objekte, welche über das Bild hinausstehen, abschneiden? (Bei Rahmen, die bewusst größer als das Bild sein sollen,  bitte &quot;Nein&quot; wählen)</source>
        <translation>Tagliare le parti dell&apos;oggetto che sporgono dall&apos;immagine? (Per cornici volutamente più grandi dell&apos;immagine scegliete &quot;No&quot;)</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Impossibile salvare il risultato.</translation>
    </message>
</context>
<context>
    <name>expert::THistogrammForm</name>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Auswahl (Maske)</source>
        <translation>Selezione (maschera)</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>Mano libera</translation>
    </message>
    <message>
        <source>Rechteckauswahlwerkzeug: Wählen Sie eine rechteckige Bereich aus</source>
        <translation>Strumento di selezione rettangolare: selezionate un&apos;area rettangolare</translation>
    </message>
    <message>
        <source>Ellipse-Auswahlwerkzeug: Wählen Sie einen elliptischen Bereich aus</source>
        <translation>Strumento di selezione ellittica: selezionate un&apos;area ellittica</translation>
    </message>
    <message>
        <source>Freihand-Auswahlwerkzeug: Wählen Sie einen freien Bereich</source>
        <translation>Strumento di selezione a mano libera: selezionate un&apos;area libera</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Mostra valori</translation>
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
        <translation>Altri effetti</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Sfoca</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Posterizza</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>expert::TRadialStretchForm</name>
    <message>
        <source>Radialdehnung</source>
        <translation>Stiramento radiale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>R=G=B</source>
        <translation>R=G=B</translation>
    </message>
    <message>
        <source>&quot;d&quot; ist automatisch</source>
        <translation>&quot;d&quot; è automatico</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Demo-Bild laden</source>
        <translation>Carica immagine demo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>Non è stato possibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>Das Demo-Bild wurde nicht gefunden: %1</source>
        <translation>Immagine demo non trovata: %1</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Non è stato possibile salvare il risultato.</translation>
    </message>
</context>
<context>
    <name>expert::TSeletctExpertEffectsForm</name>
    <message>
        <source>Experten Funktionen</source>
        <translation>Funzioni per esperti</translation>
    </message>
    <message>
        <source>Masken Effekte / Kopieren &amp;&amp; Einfügen</source>
        <translation>Effetti maschera / copia &amp;&amp; incolla</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen - Profi-Methode</source>
        <translation>Copia &amp;&amp; incolla - metodo professionale</translation>
    </message>
    <message>
        <source>Kopierstempel</source>
        <translation>Timbro clone</translation>
    </message>
    <message>
        <source>Effektpinsel</source>
        <translation>Pennello effetti</translation>
    </message>
    <message>
        <source>Radiale- / Fokussierte-Effekte</source>
        <translation>Effetti radiali / focalizzati</translation>
    </message>
    <message>
        <source>Radialdehnung</source>
        <translation>Stiramento radiale</translation>
    </message>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Raddrizzamento automatico</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>- Kopieren &amp; Einfügen mit Masken
- Effekte mit Masken
- Color Splash
- Weitere Experten-Effekte</source>
        <translation>- Copia e incolla con maschere
- Effetti con maschere
- Color Splash
- Altri effetti per esperti</translation>
    </message>
    <message>
        <source>- Objekte exakt freistellen
- In andere Bilder einfügen
- Kanten glätten
- Schatten und Transparenz</source>
        <translation>- Scontornare oggetti con precisione
- Incollare in altre immagini
- Smussare i bordi
- Ombra e trasparenza</translation>
    </message>
    <message>
        <source>- Bildteile kopieren
- Störende Objekte entfernen
- Hautunreinheiten retuschieren
- Pinselgröße wählbar</source>
        <translation>- Copiare parti dell&apos;immagine
- Rimuovere oggetti di disturbo
- Ritoccare le imperfezioni della pelle
- Dimensione del pennello regolabile</translation>
    </message>
    <message>
        <source>- Effekte mit dem Pinsel malen
- Weichzeichnen, Schärfen
- Farbe und Helligkeit
- Pinselgröße wählbar</source>
        <translation>- Dipingere effetti con il pennello
- Sfocare, rendere nitido
- Colore e luminosità
- Dimensione del pennello regolabile</translation>
    </message>
    <message>
        <source>- Fokus auf einen Bereich
- Vignette und Weichzeichnen
- Schwarz-Weiß um das Motiv
- Farbeffekte nach außen</source>
        <translation>- Messa a fuoco su un&apos;area
- Vignettatura e sfocatura
- Bianco e nero intorno al soggetto
- Effetti di colore verso l&apos;esterno</translation>
    </message>
    <message>
        <source>- Fischaugen-Effekt hinzufügen
- Verzeichnung korrigieren
- Farbsäume entfernen
- Vorschau beim Einstellen</source>
        <translation>- Aggiungere l&apos;effetto fish-eye
- Correggere la distorsione
- Rimuovere le frange di colore
- Anteprima durante la regolazione</translation>
    </message>
    <message>
        <source>- Gekippte Bilder gerade richten
- Eingescannte Dokumente
- Horizont am Meer
- Ränder werden abgeschnitten</source>
        <translation>- Raddrizzare immagini inclinate
- Documenti scansionati
- Orizzonte sul mare
- I bordi vengono tagliati</translation>
    </message>
    <message>
        <source>- Grau, Rot, Grün, Blau, Farbton
- Für das ganze Bild
- Oder für eine Auswahl
- Werte als Liste</source>
        <translation>- Grigio, rosso, verde, blu, tonalità
- Per tutta l&apos;immagine
- O per una selezione
- Valori come elenco</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>expert::TShowValuesForm</name>
    <message>
        <source>Histogramm-Werte</source>
        <translation>Valori dell&apos;istogramma</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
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
        <translation>Disegna - Ritocca - Aerografo</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Pinselfarbe</source>
        <translation>Colore del pennello</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Preleva colore dall&apos;immagine</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Ora fate clic sul colore desiderato nell&apos;immagine!</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Dimensione del pennello</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bordo morbido del pennello</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forma del pennello</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rotondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Rund (weich)</source>
        <translation>Rotondo (morbido)</translation>
    </message>
    <message>
        <source>Quadratisch (weich)</source>
        <translation>Quadrato (morbido)</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgänig</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>manual::TBildModulZudEffects</name>
    <message>
        <source>Helligkeit - Kontrast - Farbe</source>
        <translation>Luminosità - Contrasto - Colore</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Effetti manuali</translation>
    </message>
    <message>
        <source>Bewegen Sie den Regler, um den Effekt anzuzeigen!</source>
        <translation>Sposti il cursore per vedere l&apos;effetto!</translation>
    </message>
    <message>
        <source>Effektstärke weniger/mehr</source>
        <translation>Intensità dell&apos;effetto meno/più</translation>
    </message>
    <message>
        <source>Effektwert</source>
        <translation>Valore dell&apos;effetto</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung</source>
        <translation>Miglioramento automatico dell&apos;immagine</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung wurde ausgeführt! Bitte drücken Sie die OK-Taste wenn Sie mit dem Ergebnis einverstanden sind!</source>
        <translation>Il miglioramento automatico dell&apos;immagine è stato eseguito! Premere OK se si è soddisfatti del risultato!</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contatto/domande/supporto</translation>
    </message>
    <message>
        <source>Helligkeit: </source>
        <comment>IDS_0</comment>
        <translation>Luminosità: </translation>
    </message>
    <message>
        <source>Farbe: </source>
        <comment>IDS_1</comment>
        <translation>Colore: </translation>
    </message>
    <message>
        <source>Kontrast: </source>
        <comment>IDS_2</comment>
        <translation>Contrasto: </translation>
    </message>
</context>
<context>
    <name>manual::TMorphForm</name>
    <message>
        <source>Bild verformen - Morphing</source>
        <translation>Deforma immagine - Morphing</translation>
    </message>
    <message>
        <source>Formwerkzeug</source>
        <translation>Strumento di forma</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deforma</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Blume</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>Effektstärke:</source>
        <translation>Intensità dell&apos;effetto:</translation>
    </message>
    <message>
        <source>Pinselfeder:</source>
        <translation>Sfumatura del pennello:</translation>
    </message>
    <message>
        <source>Pinseldruck:</source>
        <translation>Pressione del pennello:</translation>
    </message>
    <message>
        <source>Pinsel-Pinch:</source>
        <translation>Pizzico del pennello:</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Dimensione del pennello:</translation>
    </message>
    <message>
        <source>Pinsel Maske:</source>
        <translation>Maschera del pennello:</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parametro:</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Blütenzahl</source>
        <translation>Numero di petali</translation>
    </message>
</context>
<context>
    <name>print::TPrintModulForm</name>
    <message>
        <source>Klicken Sie auf ein Bild und anschließend in das Feld unter dem Wort &quot;Text&quot;. Hier können Sie Text zum jeweiligen Bild eingeben!</source>
        <translation>Fate clic su un&apos;immagine e poi nel campo sotto la parola &quot;Testo&quot;. Lì potete inserire un testo per quell&apos;immagine!</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Stampa album fotografico</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Invia immagini per e-mail</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Seleziona tutte</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Deseleziona tutte</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Sposta immagine in alto</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Sposta immagine in basso</translation>
    </message>
    <message>
        <source>Texte eingeben</source>
        <translation>Inserisci testi</translation>
    </message>
    <message>
        <source>Druckmodus</source>
        <translation>Modalità di stampa</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>Tutte le immagini</translation>
    </message>
    <message>
        <source>Übersicht (Thumbnails)</source>
        <translation>Panoramica (miniature)</translation>
    </message>
    <message>
        <source>Fotocards</source>
        <translation>Fotocard</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Altra dimensione</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Larghezza (pollici)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Larghezza (cm)</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Bilder zentrieren</source>
        <translation>Centra immagini</translation>
    </message>
    <message>
        <source>Dateinamen drucken</source>
        <translation>Stampa nomi dei file</translation>
    </message>
    <message>
        <source>Texte drucken</source>
        <translation>Stampa testi</translation>
    </message>
    <message>
        <source>Fußzeile drucken</source>
        <translation>Stampa piè di pagina</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Album fotografico</translation>
    </message>
    <message>
        <source>Titel des Fotoalbums</source>
        <translation>Titolo dell&apos;album</translation>
    </message>
    <message>
        <source>Farbe des Titels</source>
        <translation>Colore del titolo</translation>
    </message>
    <message>
        <source>Farbe der Texte</source>
        <translation>Colore dei testi</translation>
    </message>
    <message>
        <source>Schrift des Titels</source>
        <translation>Carattere del titolo</translation>
    </message>
    <message>
        <source>Schrift der Texte</source>
        <translation>Carattere dei testi</translation>
    </message>
    <message>
        <source>Kein Hintergrund</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Ombra e cornice</translation>
    </message>
    <message>
        <source>E-Mail Adresse des Empfängers</source>
        <translation>Indirizzo e-mail del destinatario</translation>
    </message>
    <message>
        <source>Groß (600 Pixel)</source>
        <translation>Grande (600 pixel)</translation>
    </message>
    <message>
        <source>Mittel (400 Pixel)</source>
        <translation>Media (400 pixel)</translation>
    </message>
    <message>
        <source>Klein (150 Pixel)</source>
        <translation>Piccola (150 pixel)</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensione originale</translation>
    </message>
    <message>
        <source>E-Mail versenden</source>
        <translation>Invia e-mail</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Anteprima / Stampa</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Selezionate prima un&apos;immagine da spostare!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!</source>
        <translation>Spuntate prima le immagini da stampare!</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Breite als Zahl ein!</source>
        <translation>Inserite la larghezza come numero!</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>Potrebbe non essere installato alcun programma PDF predefinito su questo Windows!</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!</source>
        <translation>Inserite un indirizzo e-mail valido per il destinatario!</translation>
    </message>
    <message>
        <source>Die E-Mail konnte nicht an das E-Mail Programm übergeben werden.</source>
        <translation>Non è stato possibile passare l&apos;e-mail al programma di posta.</translation>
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
        <translation>Che cosa desiderate stampare?</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Was Ihr Drucker kann</source>
        <translation>Ciò che sa fare la vostra stampante</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Stampa immagini</translation>
    </message>
    <message>
        <source>Report (Mehrseitig)</source>
        <translation>Report (più pagine)</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Stampa album fotografico</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Stampa poster / poster gigante</translation>
    </message>
    <message>
        <source>Poster (Mehrseitig)</source>
        <translation>Poster (più pagine)</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Invia immagini per e-mail</translation>
    </message>
    <message>
        <source>Mit dem E-Mail Programm</source>
        <translation>Con il programma di posta</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Stampa calendario</translation>
    </message>
    <message>
        <source>Kalender mit eigenen Fotos</source>
        <translation>Calendario con le vostre foto</translation>
    </message>
</context>
<context>
    <name>print::TSelect_Programm_or_PDF_Form</name>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Empfohlen (Standard Druckfunktion)</source>
        <translation>Consigliato (stampa standard)</translation>
    </message>
    <message>
        <source>Alternativ (Druck mit PDF)</source>
        <translation>Alternativa (stampa con PDF)</translation>
    </message>
    <message>
        <source>Druck als PDF exportieren</source>
        <translation>Esporta la stampa come PDF</translation>
    </message>
    <message>
        <source>Druck mit Korvani</source>
        <translation>Stampa con Korvani</translation>
    </message>
    <message>
        <source>Druck mit PDF</source>
        <translation>Stampa con PDF</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Esporta PDF</translation>
    </message>
</context>
<context>
    <name>print::TStarschnittForm</name>
    <message>
        <source>Starschnitt / Poster drucken</source>
        <translation>Stampa poster</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Larghezza (pollici)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Larghezza (cm)</translation>
    </message>
    <message>
        <source>Höhe in Inch</source>
        <translation>Altezza (pollici)</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Altezza (cm)</translation>
    </message>
    <message>
        <source>Anzahl Seiten</source>
        <translation>Numero di pagine</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist</source>
        <comment>IDS_0</comment>
        <translation>L&apos;immagine è troppo piccola! Scegliete un&apos;immagine di almeno 640 x 480 pixel</translation>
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
        <translation>Adatta</translation>
    </message>
</context>
</TS>
