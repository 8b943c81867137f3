<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de_DE">
<context>
    <name>StartWindowTexts</name>
    <message>
        <source>Die Datei %1 fehlt.</source>
        <translation>Falta el archivo %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
</context>
<context>
    <name>editor::TRotateForm</name>
    <message>
        <source>Bild drehen</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach links</source>
        <translation>Gire la imagen actual hacia la izquierda</translation>
    </message>
    <message>
        <source>Drehen Sie das aktuelle Bild nach rechts</source>
        <translation>Gire la imagen actual hacia la derecha</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>grados</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard</name>
    <message>
        <source>Speichern?</source>
        <translation>¿Guardar?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATENCIÓN:</translation>
    </message>
    <message>
        <source>Sie haben die Änderungen noch nicht gespeichert!</source>
        <translation>¡Todavía no ha guardado los cambios!</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern?</source>
        <translation>¿Guardar los cambios ahora?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nicht speichern</source>
        <translation>No guardar</translation>
    </message>
</context>
<context>
    <name>editor::TSaveWizzard2</name>
    <message>
        <source>Bilder speichern?</source>
        <translation>¿Guardar imágenes?</translation>
    </message>
    <message>
        <source>ACHTUNG:</source>
        <translation>ATENCIÓN:</translation>
    </message>
    <message>
        <source>Alle Bilder überschreiben</source>
        <translation>Sobrescribir todas las imágenes</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>editor::TSizeForm</name>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Breite in Pixel</source>
        <translation>Ancho en píxeles</translation>
    </message>
    <message>
        <source>Höhe in Pixel</source>
        <translation>Alto en píxeles</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Feste Formate</source>
        <translation>Formatos fijos</translation>
    </message>
    <message>
        <source>Bildformat auswählen</source>
        <translation>Seleccione el formato</translation>
    </message>
    <message>
        <source>Hochformat</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Querformat</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Breite in mm</source>
        <translation>Ancho en mm</translation>
    </message>
    <message>
        <source>Höhe in mm</source>
        <translation>Alto en mm</translation>
    </message>
    <message>
        <source>Breite in inch</source>
        <translation>Ancho en pulgadas</translation>
    </message>
    <message>
        <source>Höhe in inch</source>
        <translation>Alto en pulgadas</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Ancho en cm</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Alto en cm</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Neues Bild</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Bild Größe</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Ihr Bild überschreitet die Maximal zulässige Bildgröße. Bitte wählen Sie kleinere Werte!</source>
        <translation>Su imagen supera el tamaño máximo permitido. ¡Elija valores más pequeños!</translation>
    </message>
</context>
</TS>
