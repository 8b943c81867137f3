<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de_DE">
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
</TS>
