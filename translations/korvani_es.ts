<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de_DE">
<context>
    <name>BatchCommands</name>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht gelesen werden. Die Stapelverarbeitung endet bei diesem Bild; die Bilder davor sind bearbeitet.</source>
        <translation>No se pudo leer la imagen &quot;%1&quot;. El procesamiento por lotes termina en esta imagen; las imágenes anteriores ya están procesadas.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung wurde abgebrochen. %1 von %2 Bildern sind bearbeitet.</source>
        <translation>Se canceló el procesamiento por lotes. Se han procesado %1 de %2 imágenes.</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht bearbeitet werden:</source>
        <translation>No se pudieron procesar estas imágenes:</translation>
    </message>
    <message>
        <source>Eine Änderung konnte nicht gespeichert werden; die Bilder werden deshalb nicht konvertiert.</source>
        <translation>No se pudo guardar un cambio; por eso las imágenes no se convierten.</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Neues Bild</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Neu aus Zwischenablage</source>
        <translation>Nueva desde el portapapeles</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Abrir serie de imágenes</translation>
    </message>
    <message>
        <source>Fotoverwaltung</source>
        <translation>Gestor de fotos</translation>
    </message>
    <message>
        <source>RAW Image Loader</source>
        <translation>Cargador de imágenes RAW</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Bilderserie speichern</source>
        <translation>Guardar serie de imágenes</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Deshacer edición</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Bild nach links drehen</source>
        <translation>Girar imagen a la izquierda</translation>
    </message>
    <message>
        <source>Bild nach rechts drehen</source>
        <translation>Girar imagen a la derecha</translation>
    </message>
    <message>
        <source>Bild frei nach rechts drehen</source>
        <translation>Girar imagen libremente a la derecha</translation>
    </message>
    <message>
        <source>Bild frei nach links drehen</source>
        <translation>Girar imagen libremente a la izquierda</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Girar imagen 180°</translation>
    </message>
    <message>
        <source>Bild horizontal wenden</source>
        <translation>Voltear imagen horizontalmente</translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation>Voltear imagen verticalmente</translation>
    </message>
    <message>
        <source>Bild zuschneiden</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Papierabzüge vorbereiten</source>
        <translation>Preparar copias en papel</translation>
    </message>
    <message>
        <source>Automatisch verbessern</source>
        <translation>Mejorar automáticamente</translation>
    </message>
    <message>
        <source>Helligkeit/ Kontrast/ Farbe</source>
        <translation>Brillo/ contraste/ color</translation>
    </message>
    <message>
        <source>Farbkorrektur RGB</source>
        <translation>Corrección de color RGB</translation>
    </message>
    <message>
        <source>Schärfer / Weichzeichner</source>
        <translation>Enfocar / suavizar</translation>
    </message>
    <message>
        <source>Rahmen hinzufügen</source>
        <translation>Añadir marco</translation>
    </message>
    <message>
        <source>Text hinzufügen</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>Bild verformen (Morphing)</source>
        <translation>Deformar imagen (morphing)</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Efectos manuales</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Eliminar ojos rojos</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Zeichnen / Retuschieren</source>
        <translation>Dibujar / retocar</translation>
    </message>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Cliparts einfügen</source>
        <translation>Insertar imágenes prediseñadas</translation>
    </message>
    <message>
        <source>Symbole und Linien</source>
        <translation>Símbolos y líneas</translation>
    </message>
    <message>
        <source>Collagen erstellen</source>
        <translation>Crear collages</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Fotografische Effekte</source>
        <translation>Efectos fotográficos</translation>
    </message>
    <message>
        <source>Gemälde erzeugen</source>
        <translation>Crear pintura</translation>
    </message>
    <message>
        <source>Preset Effekte</source>
        <translation>Efectos predefinidos</translation>
    </message>
    <message>
        <source>Lichtreflex Effekte</source>
        <translation>Efectos de reflejos de luz</translation>
    </message>
    <message>
        <source>Experten Funktionen</source>
        <translation>Funciones de experto</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation>Deshacer edición de imagen</translation>
    </message>
    <message>
        <source>Duzarirevov starten</source>
        <translation>Iniciar Duzarirevov</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Imprimir imágenes</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimir álbum de fotos</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimir calendario</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Imprimir póster / póster gigante</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Enviar imágenes por correo electrónico</translation>
    </message>
    <message>
        <source>EXIF Daten eines Digitalkamerabildes anzeigen</source>
        <translation>Mostrar datos EXIF de una imagen de cámara digital</translation>
    </message>
    <message>
        <source>Bildformat konvertieren</source>
        <translation>Convertir formato de imagen</translation>
    </message>
    <message>
        <source>Logo ausblenden</source>
        <translation>Ocultar logotipo</translation>
    </message>
    <message>
        <source>Befehlsleiste ausblenden</source>
        <translation>Ocultar barra de comandos</translation>
    </message>
    <message>
        <source>Symbolleiste ausblenden</source>
        <translation>Ocultar barra de símbolos</translation>
    </message>
    <message>
        <source>Buttons ausblenden</source>
        <translation>Ocultar botones</translation>
    </message>
    <message>
        <source>Bildinfo anzeigen</source>
        <translation>Mostrar información de imagen</translation>
    </message>
    <message>
        <source>Hohe Bearbeitungsqualität</source>
        <translation>Alta calidad de edición</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Colores del programa</translation>
    </message>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Configuración básica del programa</translation>
    </message>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Escala del programa</translation>
    </message>
    <message>
        <source>Hilfedatei</source>
        <translation>Archivo de ayuda</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contacto/preguntas/soporte</translation>
    </message>
    <message>
        <source>auf Update überpüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>beim Start auf Update überprüfen</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Bildrotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Bildmanipulation</source>
        <translation>Edición de imagen</translation>
    </message>
    <message>
        <source>Bildeffekte</source>
        <translation>Efectos de imagen</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Funciones adicionales</translation>
    </message>
    <message>
        <source>Duzarirevov</source>
        <translation>Duzarirevov</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Sprache umstellen</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation>Voltear imagen</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Bearbeitung</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Frei drehen</source>
        <translation>Girar libremente</translation>
    </message>
    <message>
        <source>Wenden</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>Zuschneiden und Größe</source>
        <translation>Recorte y tamaño</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Korrekturen</source>
        <translation>Correcciones</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Gestalten</source>
        <translation>Diseñar</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Bild in Bild</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Versenden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Standort (GPS) beim Speichern entfernen</source>
        <translation>Quitar la ubicación (GPS) al guardar</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Bilder in voller Auflösung bearbeiten</source>
        <translation>Editar las imágenes con resolución completa</translation>
    </message>
</context>
<context>
    <name>MailText</name>
    <message>
        <source>Bilder vom </source>
        <translation>Imágenes del </translation>
    </message>
    <message>
        <source>Größe der E-Mail: </source>
        <translation>Tamaño del correo: </translation>
    </message>
    <message>
        <source>Die E-Mail könnte eventuell zu groß sein für den Empfänger!</source>
        <translation>¡El correo podría ser demasiado grande para el destinatario!</translation>
    </message>
</context>
<context>
    <name>ManualEffects</name>
    <message>
        <source>Licht-Teilen</source>
        <translation>División de luz</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Schräge</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Solarisieren</source>
        <translation>Solarizar</translation>
    </message>
    <message>
        <source>Poster-Effekt</source>
        <translation>Efecto póster</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Rauschen in Farbe</source>
        <translation>Ruido de color</translation>
    </message>
    <message>
        <source>Rauschen in Schwarz-Weiß</source>
        <translation>Ruido en blanco y negro</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Mosaik</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Ojo de pez</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>XRot</source>
        <translation>XRojo</translation>
    </message>
    <message>
        <source>XGrün</source>
        <translation>XVerde</translation>
    </message>
    <message>
        <source>XBlau</source>
        <translation>XAzul</translation>
    </message>
    <message>
        <source>Kacheln geteilt</source>
        <translation>Mosaicos divididos</translation>
    </message>
    <message>
        <source>Kacheln überlappend</source>
        <translation>Mosaicos superpuestos</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neue Einstellungen werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>¡Atención: el programa se cerrará ahora - se perderán todos los datos no guardados! ¡Los nuevos ajustes se aplicarán la próxima vez que se inicie el programa! ¿Cerrar el programa?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Programmfarben werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>¡Atención: el programa se cerrará ahora - se perderán todos los datos no guardados! ¡Los nuevos colores del programa se aplicarán la próxima vez que se inicie el programa! ¿Cerrar el programa?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Sparche wird beim Programmstart übernommen! Programm beenden?</source>
        <translation>¡Atención: el programa se cerrará ahora - se perderán todos los datos no guardados! ¡El nuevo idioma se aplicará al iniciar el programa! ¿Cerrar el programa?</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht in &quot;%1&quot; gespeichert werden (%2), deshalb bleibt das Programm geöffnet.</source>
        <translation>No se pudo guardar el ajuste en &quot;%1&quot; (%2), por eso el programa sigue abierto.</translation>
    </message>
    <message>
        <source>Danach startet das Programm von selbst wieder, mit den geöffneten Bildern.</source>
        <translation>Después el programa se vuelve a iniciar solo, con las imágenes abiertas.</translation>
    </message>
</context>
<context>
    <name>SourceFileInfo</name>
    <message>
        <source>Bit Farben</source>
        <translation>bits de color</translation>
    </message>
</context>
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
    <name>TExif</name>
    <message>
        <source>EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert.</source>
        <translation>EXIF son los datos que su cámara digital guarda en las imágenes.</translation>
    </message>
    <message>
        <source>Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein.</source>
        <translation>Según la cámara pueden ser, por ejemplo, el modelo, la fecha de la toma, la apertura, etc.</translation>
    </message>
    <message>
        <source>Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt.</source>
        <translation>Los datos EXIF de la imagen seleccionada se muestran en esta ventana.</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Fecha de captura:</translation>
    </message>
    <message>
        <source>Digitalisiert:</source>
        <translation>Digitalizada:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Belichtungszeit:</source>
        <translation>Tiempo de exposición:</translation>
    </message>
    <message>
        <source>Blende:</source>
        <translation>Diafragma:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Distancia focal:</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Objetivo:</translation>
    </message>
</context>
<context>
    <name>app::TAm</name>
    <message>
        <source>Die Installationsdatei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.</source>
        <translation>Falta el archivo de instalación &quot;%1&quot; o no se puede leer. El programa se inicia sin los textos de la ventana de inicio; vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>app::TMetricInchForm</name>
    <message>
        <source>Bitte wählen Sie die Maßeinheit für das Drucken:</source>
        <translation>Elija la unidad de medida para la impresión:</translation>
    </message>
</context>
<context>
    <name>app::TProgramModeForm</name>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Ajustes básicos del programa</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Ribbon Programm Design</source>
        <translation>Diseño del programa con cinta</translation>
    </message>
    <message>
        <source>Standard Programm Design (Empfohlen)</source>
        <translation>Diseño estándar del programa (recomendado)</translation>
    </message>
    <message>
        <source>Große Schriftarten verwenden</source>
        <translation>Usar fuentes grandes</translation>
    </message>
    <message>
        <source>Dieses Fenster beim Programmstart nicht mehr anzeigen</source>
        <translation>No volver a mostrar esta ventana al iniciar el programa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>app::TProgramScaleForm</name>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Escala del programa</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>app::TProgrammColorForm</name>
    <message>
        <source>Standard (Blau)</source>
        <translation>Estándar (azul)</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <translation>Estándar de Windows</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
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
        <translation>Lila</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Colores del programa</translation>
    </message>
    <message>
        <source>Farben das Programms festlegen</source>
        <translation>Definir los colores del programa</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>batch::BatchProgress</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung endet nach diesem Bild ...</source>
        <translation>El procesamiento por lotes termina tras esta imagen ...</translation>
    </message>
    <message>
        <source>Bild %1 von %2 ist bearbeitet.</source>
        <translation>Imagen %1 de %2 procesada.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>batch::TBatchResizeForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Edición por lotes</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nuevo ancho de las imágenes en píxeles</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(la altura resulta de la proporción)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>¡No se ha introducido un número válido!</translation>
    </message>
</context>
<context>
    <name>batch::TKonvertModulForm</name>
    <message>
        <source>Bildkonvertierung</source>
        <translation>Conversión de imágenes</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nuevo ancho de las imágenes en píxeles</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(la altura resulta de la proporción)</translation>
    </message>
    <message>
        <source>Bilder konvertieren</source>
        <translation>Convertir imágenes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>¡No se ha introducido un número válido!</translation>
    </message>
    <message>
        <source>Wollen Sie alle Bilder in das folgendes Format konvertieren: </source>
        <translation>¿Desea convertir todas las imágenes al siguiente formato? </translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht konvertiert werden:</source>
        <translation>No se pudieron convertir las imágenes:</translation>
    </message>
</context>
<context>
    <name>batch::TSchattenForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Edición por lotes</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hintergrundfarbe auf die der Schatten abgedunkelt werden soll!</source>
        <translation>¡Elija el color de fondo a partir del cual se oscurecerá la sombra!</translation>
    </message>
    <message>
        <source>Hintergrund Farbe</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>batch::TStapelForm</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Funktion aus, welche auf alle Bilder angewendet werden soll.</source>
        <translation>Elija una función que se aplicará a todas las imágenes.</translation>
    </message>
    <message>
        <source>Bei allen Bildern die Größe verändern</source>
        <translation>Cambiar el tamaño de todas las imágenes</translation>
    </message>
    <message>
        <source>Allen Bildern einen Schatten hinzufügen</source>
        <translation>Añadir una sombra a todas las imágenes</translation>
    </message>
    <message>
        <source>Bei allen Bildern Helligkeit/Kontrast/Farbe ändern</source>
        <translation>Cambiar brillo/contraste/color de todas las imágenes</translation>
    </message>
    <message>
        <source>Bei allen Bildern Farbkorrektur anwenden</source>
        <translation>Aplicar corrección de color a todas las imágenes</translation>
    </message>
    <message>
        <source>Allen Bildern ein Wasserzeichen hinzufügen</source>
        <translation>Añadir una marca de agua a todas las imágenes</translation>
    </message>
    <message>
        <source>Alle Bilder schärfer/weichzeichnen</source>
        <translation>Enfocar/suavizar todas las imágenes</translation>
    </message>
    <message>
        <source>Alle Bilder automatisch verbessern</source>
        <translation>Mejorar todas las imágenes automáticamente</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Auswahl treffen!</source>
        <translation>¡Primero haga una selección!</translation>
    </message>
</context>
<context>
    <name>calendar::TKalenderModulForm</name>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimir calendario</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Mover imagen hacia arriba</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Mover imagen hacia abajo</translation>
    </message>
    <message>
        <source>Kalender-Layout</source>
        <translation>Diseño del calendario</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Vorschaubild, um das nächste Layout zu sehen.</source>
        <translation>Haga clic en la vista previa para ver el siguiente diseño.</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Año</translation>
    </message>
    <message>
        <source>Schrift der Monatsnamen</source>
        <translation>Fuente de los nombres de los meses</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Farbe der Monatsnamen</source>
        <translation>Color de los nombres de los meses</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Farbe des Schattens</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Schrift der Tage</source>
        <translation>Fuente de los días</translation>
    </message>
    <message>
        <source>Farbe der Wochentage</source>
        <translation>Color de los días laborables</translation>
    </message>
    <message>
        <source>Farbe der Sonntage</source>
        <translation>Color de los domingos</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Tage</source>
        <translation>Color de fondo de los días</translation>
    </message>
    <message>
        <source>Papierformat</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Carta EE. UU.</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Hochformat! Bitte wählen Sie 12 Hochformat Bilder aus!</source>
        <translation>¡Para este calendario lo ideal son imágenes en vertical! ¡Elija 12 imágenes en vertical!</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Querformat! Bitte wählen Sie 12 Querformat Bilder aus!</source>
        <translation>¡Para este calendario lo ideal son imágenes en horizontal! ¡Elija 12 imágenes en horizontal!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Hochformat zu!</source>
        <translation>¡Recorte sus imágenes en vertical antes de crear el calendario!</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Querformat zu!</source>
        <translation>¡Recorte sus imágenes en horizontal antes de crear el calendario!</translation>
    </message>
    <message>
        <source>Möchten Sie Schriften und Effekte in den Kalenderbildern, so bearbeiten Sie Ihre Bilder vorher dementsprechend!</source>
        <translation>¡Si desea textos o efectos en las imágenes del calendario, edite antes sus imágenes!</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>¡Seleccione primero una imagen para mover!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst Bilder!</source>
        <translation>¡Marque primero las imágenes!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Hochformat!</source>
        <translation>¡Utilice solo imágenes en vertical!</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Querformat!</source>
        <translation>¡Utilice solo imágenes en horizontal!</translation>
    </message>
    <message>
        <source>Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?</source>
        <translation>¡Ha seleccionado menos de 12 imágenes! ¿Desea continuar de todos modos?</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>¡Es posible que no haya ningún programa PDF estándar instalado en este Windows!</translation>
    </message>
</context>
<context>
    <name>composition::TMasksForm</name>
    <message>
        <source>Masken</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Eigene Maske öffnen</source>
        <translation>Abrir una máscara propia</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Reducir</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: ¡No se ha instalado todo! Ruta: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar la máscara (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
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
        <translation>¡SOLO es posible usar imágenes prediseñadas en formato PNG!</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>No volver a mostrar esta ventana</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicFontForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Color de sombra</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distancia de la sombra</translation>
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
        <source>Ihr Text</source>
        <translation>Su texto</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicForm</name>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Dibujar imagen en imagen</translation>
    </message>
    <message>
        <source>Ausgewähltes Bild --&gt;</source>
        <translation>Imagen seleccionada --&gt;</translation>
    </message>
    <message>
        <source>Bild 90° nach rechts drehen</source>
        <translation>Girar la imagen 90° a la derecha</translation>
    </message>
    <message>
        <source>Bild 180° drehen</source>
        <translation>Girar la imagen 180°</translation>
    </message>
    <message>
        <source>Bild vertikal spiegeln</source>
        <translation>Reflejar la imagen verticalmente</translation>
    </message>
    <message>
        <source>Bild horizontal spiegeln</source>
        <translation>Reflejar la imagen horizontalmente</translation>
    </message>
    <message>
        <source>Bild nach hinten setzen</source>
        <translation>Enviar la imagen atrás</translation>
    </message>
    <message>
        <source>Bild nach vorne setzen</source>
        <translation>Traer la imagen adelante</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>Transparenz: </source>
        <translation>Transparencia: </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotación: </translation>
    </message>
    <message>
        <source>Weiteres Bild</source>
        <translation>Otra imagen</translation>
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
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar la imagen (%1).</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Otra imagen con efecto</translation>
    </message>
    <message>
        <source>Clipart einfügen</source>
        <translation>Insertar imagen prediseñada</translation>
    </message>
    <message>
        <source>Symbole einfügen</source>
        <translation>Insertar símbolos</translation>
    </message>
    <message>
        <source>Ausgewähltes Clipart --&gt;</source>
        <translation>Imagen prediseñada seleccionada --&gt;</translation>
    </message>
    <message>
        <source>Ausgewähltes Symbol --&gt;</source>
        <translation>Símbolo seleccionado --&gt;</translation>
    </message>
    <message>
        <source>Clipart</source>
        <translation>Imagen prediseñada</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: ¡No se ha instalado todo! Ruta: </translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf ein Clipart, um es einzufügen!</source>
        <translation>¡Haga clic en una imagen prediseñada para insertarla!</translation>
    </message>
    <message>
        <source>Das Clipart konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar la imagen prediseñada (%1).</translation>
    </message>
    <message>
        <source>Objekte einfügen</source>
        <translation>Insertar objetos</translation>
    </message>
    <message>
        <source>Ausgewähltes Objekt --&gt;</source>
        <translation>Objeto seleccionado --&gt;</translation>
    </message>
    <message>
        <source>Experten Modus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Eigene Cliparts einfügen</source>
        <translation>Insertar imágenes prediseñadas propias</translation>
    </message>
    <message>
        <source>Ziehen Sie das neue Bild mit gedrückter Maustaste an die richtige Position. Die Größe des Bildes können Sie an den Ecken des Bildes verändern. Mit gedrückter [STRG]-Taste werden die Seitenverhältnisse des Bildes beibehalten.</source>
        <translation>Arrastre la nueva imagen con el botón del ratón pulsado hasta la posición correcta. Puede cambiar el tamaño de la imagen en sus esquinas. Con la tecla [Ctrl] pulsada se mantienen las proporciones de la imagen.</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicRGBALoaderForm</name>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Otra imagen con efecto</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Reducir</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: ¡No se ha instalado todo! Ruta: </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar la máscara (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar la imagen (%1).</translation>
    </message>
    <message>
        <source>Download mehr Effekte</source>
        <translation>Descargar más efectos</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la página web.</translation>
    </message>
</context>
<context>
    <name>composition::TRahmenForm</name>
    <message>
        <source>Rahmen</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Rahmen auswählen</source>
        <translation>Elegir marco</translation>
    </message>
    <message>
        <source>Rahmen drehen</source>
        <translation>Girar marco</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Position des Rahmens</source>
        <translation>Posición del marco</translation>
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
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>von oben: </source>
        <translation>desde arriba: </translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> píxeles</translation>
    </message>
    <message>
        <source>von rechts: </source>
        <translation>desde la izquierda: </translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Der Rahmen konnte nicht geladen werden (%1).</source>
        <translation>No se pudo cargar el marco (%1).</translation>
    </message>
</context>
<context>
    <name>composition::TSelectSymbolForm</name>
    <message>
        <source>Linienfarbe</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Estrella</translation>
    </message>
    <message>
        <source>Vieleck</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Runde Ecken</source>
        <translation>Esquinas redondeadas</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Anzahl Spitzen</source>
        <translation>Número de puntas</translation>
    </message>
    <message>
        <source>Anzahl Ecken</source>
        <translation>Número de esquinas</translation>
    </message>
    <message>
        <source>Spitzenlänge</source>
        <translation>Longitud de punta</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Symbol mit Farbe füllen</source>
        <translation>Rellenar símbolo con color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>composition::TTextForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Color de luz</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Color de sombra</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Tomar color de la imagen</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>¡Haga clic ahora en el color deseado de la imagen!</translation>
    </message>
    <message>
        <source>Ausrichtung mehrzeiliger Text</source>
        <translation>Alineación del texto de varias líneas</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation>Alineado a la izquierda</translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation>Alineado a la derecha</translation>
    </message>
    <message>
        <source>Texteffekt -bitte auswählen - </source>
        <translation>Efecto de texto - elija uno - </translation>
    </message>
    <message>
        <source>kein Effekt</source>
        <translation>sin efecto</translation>
    </message>
    <message>
        <source>Eingesetzt leicht</source>
        <translation>Hundido suave</translation>
    </message>
    <message>
        <source>Eingesetzt extra leicht</source>
        <translation>Hundido muy suave</translation>
    </message>
    <message>
        <source>Eingesetzt fett</source>
        <translation>Hundido fuerte</translation>
    </message>
    <message>
        <source>Eingesetzt extra fett</source>
        <translation>Hundido muy fuerte</translation>
    </message>
    <message>
        <source>Hervorgehoben leicht</source>
        <translation>En relieve suave</translation>
    </message>
    <message>
        <source>Hervorgehoben fett</source>
        <translation>En relieve fuerte</translation>
    </message>
    <message>
        <source>Hervorgehoben extra fett</source>
        <translation>En relieve muy fuerte</translation>
    </message>
    <message>
        <source>Hervorgehoben extra leicht</source>
        <translation>En relieve muy suave</translation>
    </message>
    <message>
        <source>Schatten fallend</source>
        <translation>Sombra proyectada</translation>
    </message>
    <message>
        <source>Schatten Block</source>
        <translation>Sombra en bloque</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Sombra y contorno</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distancia de la sombra</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotación</translation>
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
        <source>Ihr Text</source>
        <translation>Su texto</translation>
    </message>
    <message>
        <source>Rotation nur mit einzeiligem Text möglich!</source>
        <translation>¡La rotación solo es posible con texto de una línea!</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>composition::TWasserzeichenForm</name>
    <message>
        <source>Wasserzeichen</source>
        <translation>Marca de agua</translation>
    </message>
    <message>
        <source>Wasserzeichen-Bild öffnen</source>
        <translation>Abrir imagen de marca de agua</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Links oben</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Rechts oben</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Links unten</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Rechts unten</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Mittig</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Mitte oben</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>Mitte unten</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>Bild der Liste</source>
        <translation>Imagen de la lista</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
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
        <source>PNG Size</source>
        <translation>Tamaño PNG</translation>
    </message>
    <message>
        <source>Breite des Wasserzeichen-Bildes</source>
        <translation>Anchura de la imagen de marca de agua</translation>
    </message>
    <message>
        <source>Das Wasserzeichen-Bild konnte nicht geöffnet werden (%1).</source>
        <translation>No se pudo abrir la imagen de marca de agua (%1).</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>¡No se ha introducido un número válido!</translation>
    </message>
</context>
<context>
    <name>editor::PictureInfoPanel</name>
    <message>
        <source>Beschreibung:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Fecha de captura:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Dateidatum:</source>
        <translation>Fecha del archivo:</translation>
    </message>
</context>
<context>
    <name>editor::RedeyePanel</name>
    <message>
        <source>Pupillenfarbe (Schwarz)</source>
        <translation>Color de pupila (negro)</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Braun</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Blau-Grün</source>
        <translation>Azul verdoso</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Eliminar ojos rojos</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes mit den roten Augen. Ziehen Sie hierzu mit gedrückter Maustaste über das Bild. Wählen Sie die Einstellungen zum &quot;Rote Augen&quot; entfernen. Drücken Sie anschließend auf den &quot;Rote Augen entfernen&quot; Knopf</source>
        <translation>Marque la zona de la imagen con los ojos rojos arrastrando sobre la imagen con el botón del ratón pulsado. Elija los ajustes para eliminar los &quot;ojos rojos&quot;. A continuación pulse el botón &quot;Eliminar ojos rojos&quot;</translation>
    </message>
    <message>
        <source>Augenfarbe</source>
        <translation>Color de ojos</translation>
    </message>
    <message>
        <source>Augenhelligkeit / Leuchtkraft:</source>
        <translation>Brillo de los ojos / luminosidad:</translation>
    </message>
    <message>
        <source>Augen - Auffindbarkeitsschwelle</source>
        <translation>Umbral de detección de ojos</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Deshacer edición</translation>
    </message>
    <message>
        <source>Fertig - Zurück</source>
        <translation>Listo - Volver</translation>
    </message>
    <message>
        <source>mehr Hilfe...</source>
        <translation>más ayuda...</translation>
    </message>
    <message>
        <source>Übungsvideo starten...</source>
        <translation>iniciar vídeo de práctica...</translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
    <message>
        <source>Bild öffnen</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Abrir serie de imágenes</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation>Barra de comandos</translation>
    </message>
    <message>
        <source>Bilder einlesen abbrechen</source>
        <translation>Cancelar lectura de imágenes</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale Kantenlänge von 3600 Pixeln.</source>
        <translation>Para mejorar el rendimiento, la imagen se ha reducido a un lado máximo de 3600 píxeles.</translation>
    </message>
    <message>
        <source>Der Arbeitsordner des Programms konnte nicht angelegt werden:</source>
        <translation>No se pudo crear la carpeta de trabajo del programa:</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:</source>
        <translation>No se pudo leer la imagen:</translation>
    </message>
    <message>
        <source>Nicht lesbare Dateien übersprungen:</source>
        <translation>Archivos ilegibles omitidos:</translation>
    </message>
    <message>
        <source>Vorschaubilder (Thumbnails) werden erzeugt!</source>
        <translation>¡Creando miniaturas!</translation>
    </message>
    <message>
        <source>%  Bitte warten...</source>
        <translation>%  Espere, por favor...</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Esta es la carpeta de imágenes editadas. ¡No puede volver a abrir imágenes editadas para editarlas! ¡Elija otra carpeta!</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Esta es la carpeta de imágenes editadas. ¡No puede volver a abrir imágenes editadas para editarlas! ¡Elija otra carpeta!</translation>
    </message>
    <message>
        <source>Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen geführt und gespeichert:</source>
        <translation>Algunos nombres de archivo solo se diferencian en mayúsculas y minúsculas. Para que ningún archivo sobrescriba a otro, estas imágenes se guardan con un nombre nuevo:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Die Zwischenablage ist leer!</source>
        <translation>El Portapapeles está vacío!</translation>
    </message>
    <message>
        <source>Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in einem anderen Programm und wählen Sie dort &quot;Kopieren&quot; (Strg+C). Wählen Sie danach erneut &quot;Neu aus Zwischenablage&quot;.</source>
        <translation>Copie primero una imagen al portapapeles: selecciónela en otro programa y elija allí &quot;Copiar&quot; (Ctrl+C). Después elija de nuevo &quot;Nueva desde el portapapeles&quot;.</translation>
    </message>
    <message>
        <source>Das neue Bild konnte nicht angelegt werden.</source>
        <translation>No se pudo crear la nueva imagen.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>existiert bereits.</source>
        <translation>ya existe.</translation>
    </message>
    <message>
        <source>Möchten Sie es ersetzen?</source>
        <translation>¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:</source>
        <translation>No se pudo guardar la imagen:</translation>
    </message>
    <message>
        <source>Bild wurde gespeichert!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!</source>
        <translation>¡Elija la carpeta en la que se guardarán las imágenes!</translation>
    </message>
    <message>
        <source>Datei speichern:</source>
        <translation>Guardando archivo:</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gespeichert werden:</source>
        <translation>No se pudieron guardar estas imágenes:</translation>
    </message>
    <message>
        <source>Alle Bilder wurden gespeichert!</source>
        <translation>¡Todas las imágenes se han guardado!</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de símbolos</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Bilder</source>
        <translation>Imágenes abiertas recientemente</translation>
    </message>
    <message>
        <source>Die Hilfedatei wurde nicht gefunden:</source>
        <translation>No se encontró el archivo de ayuda:</translation>
    </message>
    <message>
        <source>Die Hilfedatei konnte nicht geöffnet werden:</source>
        <translation>No se pudo abrir el archivo de ayuda:</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la página web.</translation>
    </message>
    <message>
        <source>Die Fotoverwaltung konnte nicht gestartet werden:</source>
        <translation>No se pudo iniciar el gestor de fotos:</translation>
    </message>
    <message>
        <source>Sie müssen zuerst einem Bereich markieren! Ziehen Sie hierzu mit gedrückter Maustaste über das Bild!</source>
        <translation>¡Primero debe marcar una zona! ¡Arrastre sobre la imagen con el botón del ratón pulsado!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Augenfarbe aus!</source>
        <translation>¡Elija primero un color de ojos!</translation>
    </message>
    <message>
        <source>Diese Bilder wurden nicht gespeichert:</source>
        <translation>Estas imágenes no se han guardado:</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt; gezeigt wird, was sich davon lesen ließ.</source>
        <translation>El archivo está dañado; se muestra lo que se pudo leer de él.</translation>
    </message>
    <message>
        <source>Eine Bilderserie kommt aus einem Ordner. Bitte ziehen Sie Bilder aus nur einem Ordner auf das Fenster.</source>
        <translation>Una serie de imágenes procede de una sola carpeta. Arrastre a la ventana imágenes de una sola carpeta.</translation>
    </message>
    <message>
        <source>Volle Auflösung: Einstellungen, „Bilder in voller Auflösung bearbeiten“.</source>
        <comment>reduction notice</comment>
        <translation>Resolución completa: Configuración, «Editar las imágenes con resolución completa».</translation>
    </message>
</context>
<context>
    <name>editor::TCropForm</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes, welchen Sie behalten wollen! Ziehen Sie dazu mit gedrückter Maustaste einen Rahmen über das Bild und klicken Sie danach auf die Schaltfläche &quot;Zuschneiden&quot;.</source>
        <translation>¡Marque la zona de la imagen que desea conservar! Arrastre un marco sobre la imagen con el botón del ratón pulsado y haga clic después en el botón &quot;Recortar&quot;.</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Formato de imagen</translation>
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
        <translation>Formato 2 x 3 pulgadas</translation>
    </message>
    <message>
        <source>Format 4 x 6 inch</source>
        <translation>Formato 4 x 6 pulgadas</translation>
    </message>
    <message>
        <source>Format 5 x 7 inch</source>
        <translation>Formato 5 x 7 pulgadas</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>16/9</source>
        <translation>16/9</translation>
    </message>
    <message>
        <source>Frei Zuschneiden</source>
        <translation>Recorte libre</translation>
    </message>
    <message>
        <source>Anderes Format</source>
        <translation>Otro formato</translation>
    </message>
    <message>
        <source>Perspektivisch</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Orientación</translation>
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
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Optionen </source>
        <translation>Opciones </translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>Gitter Größe:</source>
        <translation>Tamaño de los tiradores:</translation>
    </message>
    <message>
        <source>Rotieren erlauben</source>
        <translation>Permitir rotación</translation>
    </message>
    <message>
        <source>Zuschneiden rückgängig</source>
        <translation>Deshacer recorte</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!</source>
        <translation>¡Introduzca un número válido para la relación de aspecto!</translation>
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
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
<context>
    <name>editor::WorkingFileWrite</name>
    <message>
        <source>die Festplatte ist voll</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in den Ordner %1 geschrieben werden (%2); sie ist nur im Arbeitsspeicher erhalten und wird erst gespeichert, wenn das Schreiben gelingt.</source>
        <translation>No se pudo escribir el cambio en la carpeta %1 (%2); solo se conserva en la memoria y no se guardará hasta que la escritura funcione.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedreht werden (%1).</source>
        <translation>No se pudo girar la imagen (%1).</translation>
    </message>
    <message>
        <source>Die Größe des Bildes konnte nicht verändert werden (%1).</source>
        <translation>No se pudo cambiar el tamaño de la imagen (%1).</translation>
    </message>
</context>
<context>
    <name>effects::TBildModulTQBEffects</name>
    <message>
        <source>Effekte</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Höhere Belichtung</source>
        <translation>Mayor exposición</translation>
    </message>
    <message>
        <source>Niedrigere Belichtung</source>
        <translation>Menor exposición</translation>
    </message>
    <message>
        <source>Softfilter</source>
        <translation>Filtro suave</translation>
    </message>
    <message>
        <source>Rotes Licht</source>
        <translation>Luz roja</translation>
    </message>
    <message>
        <source>Grünes Licht</source>
        <translation>Luz verde</translation>
    </message>
    <message>
        <source>Blaues Licht</source>
        <translation>Luz azul</translation>
    </message>
    <message>
        <source>Farbfilter 2</source>
        <translation>Filtro de color 2</translation>
    </message>
    <message>
        <source>Farbfilter 1</source>
        <translation>Filtro de color 1</translation>
    </message>
    <message>
        <source>Drücken Sie einen Knopf mehrmals, um einen Effekt zu verstärken.</source>
        <translation>Pulse un botón varias veces para intensificar un efecto.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Effektliste speichern</source>
        <translation>Guardar lista de efectos</translation>
    </message>
    <message>
        <source>Effektliste löschen</source>
        <translation>Borrar lista de efectos</translation>
    </message>
    <message>
        <source>Effektliste anwenden</source>
        <translation>Aplicar lista de efectos</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contacto/Preguntas/Soporte</translation>
    </message>
    <message>
        <source>Die Effektliste konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar la lista de efectos: %1</translation>
    </message>
</context>
<context>
    <name>effects::TColorBlendForm</name>
    <message>
        <source>Lichtreflexe</source>
        <translation>Reflejos de luz</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Reflektion Vorschau</source>
        <translation>Vista previa del reflejo</translation>
    </message>
    <message>
        <source>Reflektion auswählen</source>
        <translation>Elegir reflejo</translation>
    </message>
    <message>
        <source>Modus 1</source>
        <translation>Modo 1</translation>
    </message>
    <message>
        <source>Modus 2</source>
        <translation>Modo 2</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensidad</translation>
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
        <source>Rotation </source>
        <translation>Rotación </translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: ¡No se ha instalado todo! Ruta: </translation>
    </message>
</context>
<context>
    <name>effects::TLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>Schärfe / Weichzeichnen</source>
        <translation>Enfocar / suavizar</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>Schärfer</source>
        <translation>Más nítido</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contacto/preguntas/soporte</translation>
    </message>
    <message>
        <source>Rot: </source>
        <comment>IDS_0</comment>
        <translation>Rojo: </translation>
    </message>
    <message>
        <source>Blau: </source>
        <comment>IDS_1</comment>
        <translation>Azul: </translation>
    </message>
    <message>
        <source>Grün: </source>
        <comment>IDS_2</comment>
        <translation>Verde: </translation>
    </message>
    <message>
        <source>Wert: </source>
        <comment>IDS_3</comment>
        <translation>Valor: </translation>
    </message>
</context>
<context>
    <name>effects::TPresetEffectsForm</name>
    <message>
        <source>Preset Effekte</source>
        <translation>Efectos predefinidos</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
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
        <source>Diese Voreinstellung enthält keine Werte.</source>
        <translation>Este ajuste predefinido no contiene valores.</translation>
    </message>
</context>
<context>
    <name>effects::TTQBLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aerógrafo</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Pintura al óleo</translation>
    </message>
    <message>
        <source>Poster</source>
        <translation>Póster</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Grabado en cobre</translation>
    </message>
    <message>
        <source>Füllmuster</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensidad del efecto</translation>
    </message>
    <message>
        <source>Füllmuster auswählen</source>
        <translation>Elegir patrón de relleno</translation>
    </message>
    <message>
        <source>Eigenes Füllmuster</source>
        <translation>Patrón propio</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERROR: ¡No se ha instalado todo! Ruta: </translation>
    </message>
</context>
<context>
    <name>expert::TAbsicherungAutoGeradeForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Enderezar automáticamente</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Nota importante</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Automatisches gerade richten funktioniert NICHT für Häuser, Gebäude, Landschaften, Menschen etc.</source>
        <translation>El enderezado automático NO funciona con casas, edificios, paisajes, personas, etc.</translation>
    </message>
    <message>
        <source>Landschaften, Menschen, Häuser und Gebäude haben nicht unbedingt waagerechte oder senkrechte Kanten. Dreidimensionale Objekte brauchen mehrere Schritte, um gerade gerichtet zu werden.</source>
        <translation>Los paisajes, las personas, las casas y los edificios no tienen necesariamente bordes horizontales o verticales. Los objetos tridimensionales necesitan varios pasos para enderezarse.</translation>
    </message>
    <message>
        <source>Es ist technisch unmöglich, solche Bilder automatisch gerade zu richten. Diese Funktion beherrscht weltweit kein Programm - siehe Abhandlungen im Internet.</source>
        <translation>Es técnicamente imposible enderezar automáticamente tales imágenes. Ningún programa del mundo lo consigue - vea los artículos en Internet.</translation>
    </message>
    <message>
        <source>Automatisches Geraderichten dient zum gerade richten von Bildern, welche eine horizontale oder vertikale Kante haben! Zum Beispiel eingescannte Dokumente, Bücher, fotografierte rechteckige Objekte wie Gemälde oder Aufnahmen vom Horizont am Meer.</source>
        <translation>El enderezado automático sirve para imágenes que tienen un borde horizontal o vertical. Por ejemplo documentos escaneados, libros, objetos rectangulares fotografiados como cuadros o tomas del horizonte en el mar.</translation>
    </message>
    <message>
        <source>Für alle anderen Bilder verwenden Sie bitte die Funktion &quot;Bild frei drehen&quot; und schneiden das Bild danach zu.</source>
        <translation>Para todas las demás imágenes utilice la función &quot;Girar libremente&quot; y recorte la imagen después.</translation>
    </message>
    <message>
        <source>Ich habe das verstanden!</source>
        <translation>¡Lo he entendido!</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>expert::TAutoGeraderichtenForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Enderezar automáticamente</translation>
    </message>
    <message>
        <source>Wählen Sie mit gedrückter Maustaste den Bereich aus, welcher die gerade Kante enthält!</source>
        <translation>¡Seleccione con el botón del ratón pulsado el área que contiene el borde recto!</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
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
        <source>Das Bild konnte nicht gedreht werden.</source>
        <translation>No se pudo girar la imagen.</translation>
    </message>
    <message>
        <source>Rotation in Grad: </source>
        <comment>IDS_1</comment>
        <translation>Rotación en grados: </translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
</context>
<context>
    <name>expert::TCloneBrushForm</name>
    <message>
        <source>Kopierstempel</source>
        <translation>Tampón de clonar</translation>
    </message>
    <message>
        <source>1. Klicken Sie ins Bild, um  die Kopier-Quelle auszuwählen</source>
        <translation>1. Haga clic en la imagen para elegir el origen de la copia</translation>
    </message>
    <message>
        <source>2. Klicken Sie an einer anderer Stelle ins Bild um das Kopieren starten</source>
        <translation>2. Haga clic en otro lugar de la imagen para empezar a copiar</translation>
    </message>
    <message>
        <source>Aktuelles Kopieren beenden</source>
        <translation>Terminar la copia actual</translation>
    </message>
    <message>
        <source>Stempel Form</source>
        <translation>Forma del tampón</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Redondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Borde suave del pincel</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
</context>
<context>
    <name>expert::TEffektpinselForm</name>
    <message>
        <source>Effektpinsel</source>
        <translation>Pincel de efectos</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Mehr Farbe</source>
        <translation>Más color</translation>
    </message>
    <message>
        <source>Weniger Farbe</source>
        <translation>Menos color</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Teñir</translation>
    </message>
    <message>
        <source>Farbe zum Einfärben</source>
        <translation>Color para teñir</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forma del pincel</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Redondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Borde suave del pincel</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensidad del efecto</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
</context>
<context>
    <name>expert::TExpertFunctionsForm</name>
    <message>
        <source>Auswahl-Intensität</source>
        <translation>Intensidad de la selección</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Masken Effekte</source>
        <comment>IDS_0</comment>
        <translation>Efectos con máscaras</translation>
    </message>
    <message>
        <source>Radial Effekte</source>
        <comment>IDS_1</comment>
        <translation>Efectos radiales</translation>
    </message>
    <message>
        <source>Rechteck-Auswahl: Ziehen Sie mit gedrückter Maustaste ein Rechteck auf</source>
        <comment>IDS_18</comment>
        <translation>Selección rectangular: trace un rectángulo con el botón del ratón pulsado</translation>
    </message>
    <message>
        <source>Ellipse-Auswahl: Ziehen Sie mit gedrückter Maustaste eine Ellipse auf</source>
        <comment>IDS_14</comment>
        <translation>Selección elíptica: trace una elipse con el botón del ratón pulsado</translation>
    </message>
    <message>
        <source>Freihand-Auswahl: Zeichnen Sie mit gedrückter Maustaste einen Umriss</source>
        <comment>IDS_16</comment>
        <translation>Selección a mano alzada: dibuje un contorno con el botón del ratón pulsado</translation>
    </message>
    <message>
        <source>Zauberstab: Klicken Sie in einen Bereich ähnlicher Farbe</source>
        <comment>IDS_20</comment>
        <translation>Varita mágica: haga clic en un área de color similar</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>Zauberstab</source>
        <translation>Varita mágica</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Borde suave</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Quitar selección</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Color de relleno</translation>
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
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Mehr Effekte</source>
        <translation>Más efectos</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen</source>
        <translation>Copiar &amp;&amp; pegar</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Verschieben/Größe ändern</source>
        <translation>Mover/cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Objekt löschen</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>In ein neues Bild</source>
        <translation>En una imagen nueva</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Viñeta</translation>
    </message>
    <message>
        <source>SW-Invertiert</source>
        <translation>B/N invertido</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Rechenschritte (Normal = 5)</source>
        <comment>IDS_5</comment>
        <translation>Pasos de cálculo (normal = 5)</translation>
    </message>
    <message>
        <source>Deckkraft (Normal = 128)</source>
        <comment>IDS_6</comment>
        <translation>Opacidad (normal = 128)</translation>
    </message>
    <message>
        <source>Stärke (Normal = &quot;X&quot;)</source>
        <comment>IDS_7</comment>
        <translation>Intensidad (normal = &quot;X&quot;)</translation>
    </message>
    <message>
        <source>Radiale Effekte / Fokussierte Effekte sind sehr rechenintensiv und können je nach Größe des Bildes einige Minuten dauern!</source>
        <translation>¡Los efectos radiales / enfocados requieren mucho cálculo y pueden tardar algunos minutos según el tamaño de la imagen!</translation>
    </message>
    <message>
        <source>Fokus berechnen</source>
        <translation>Calcular enfoque</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>Objekte verschieben / Größe ändern</source>
        <translation>Mover / cambiar tamaño de objetos</translation>
    </message>
    <message>
        <source>Modus</source>
        <comment>IDS_8</comment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <comment>IDS_9</comment>
        <translation>¡No se ha dibujado ninguna selección (máscara)! ¡Dibuje primero una máscara!</translation>
    </message>
    <message>
        <source>Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!</source>
        <comment>IDS_10</comment>
        <translation>¡Dibuje primero una selección (máscara) para este efecto!</translation>
    </message>
    <message>
        <source>Zeichnen Sie eine neue Auswahl (Maske) für Kopieren &amp;&amp; Einfügen!</source>
        <comment>IDS_11</comment>
        <translation>¡Dibuje una nueva selección (máscara) para copiar &amp;&amp; pegar!</translation>
    </message>
    <message>
        <source>Neues Objekt wurde bereits eingefügt! Verschieben, vergrößern oder verkleinern Sie das Objekt jetzt!</source>
        <comment>IDS_28</comment>
        <translation>¡El nuevo objeto ya se ha insertado! ¡Ahora mueva, amplíe o reduzca el objeto!</translation>
    </message>
    <message>
        <source>Objekt </source>
        <comment>IDS_54</comment>
        <translation>Objeto </translation>
    </message>
    <message>
        <source>Wählen Sie zuerst ein Objekt aus, das gelöscht werden soll.</source>
        <comment>IDS_27</comment>
        <translation>Elija primero un objeto que se deba eliminar.</translation>
    </message>
    <message>
        <source>Hintergrund wurde ausgewählt!</source>
        <comment>IDS_78</comment>
        <translation>¡Se ha seleccionado el fondo!</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Schritt</source>
        <comment>IDS_31</comment>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_DrawForm</name>
    <message>
        <source>Objekt zum Kopieren freistellen</source>
        <translation>Recortar el objeto para copiarlo</translation>
    </message>
    <message>
        <source>1. Objekt ausschneiden</source>
        <translation>1. Recortar el objeto</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus großzügig ein Rechteck um das Objekt.</source>
        <translation>Arrastre con el ratón un rectángulo amplio alrededor del objeto.</translation>
    </message>
    <message>
        <source>Objekt ausschneiden</source>
        <translation>Recortar objeto</translation>
    </message>
    <message>
        <source>Schritt nicht nötig</source>
        <translation>Paso innecesario</translation>
    </message>
    <message>
        <source>2. Farbe zum Freistellen</source>
        <translation>2. Color para recortar</translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe, die im Objekt nicht vorkommt.</source>
        <translation>Elija un color que no aparezca en el objeto.</translation>
    </message>
    <message>
        <source>3. Pinsel zum Freistellen</source>
        <translation>3. Pincel para recortar</translation>
    </message>
    <message>
        <source>Malen Sie den ganzen Hintergrund um das Objekt mit der Farbe aus.</source>
        <translation>Pinte con el color todo el fondo alrededor del objeto.</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf einen Farbe!</source>
        <translation>¡Haga clic en un color!</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <translation>¡No se ha dibujado ninguna selección (máscara)! ¡Dibuje primero una máscara!</translation>
    </message>
    <message>
        <source>Kopieren &amp; Einfügen - Profi-Methode</source>
        <translation>Copiar y pegar - Método profesional</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_PasteForm</name>
    <message>
        <source>Objekt einfügen</source>
        <translation>Insertar objeto</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Hintergründe</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Eigenen Hintergrund laden</source>
        <translation>Cargar fondo propio</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich das alte Objekt durch dieses ersetzen?</source>
        <translation>¿Desea realmente sustituir el objeto anterior por este?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Transparente Farbe:</source>
        <translation>Color transparente:</translation>
    </message>
    <message>
        <source>Klicke auf Hintergrund</source>
        <translation>Haga clic en el fondo</translation>
    </message>
    <message>
        <source>Wähle Bereich des Hintergrunds</source>
        <translation>Seleccione una zona del fondo</translation>
    </message>
    <message>
        <source>Objekt verschieben/skalieren</source>
        <translation>Mover/escalar objeto</translation>
    </message>
    <message>
        <source>Objekt drehen</source>
        <translation>Girar objeto</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Borde suave</translation>
    </message>
    <message>
        <source>Rauschen entfernen</source>
        <translation>Eliminar ruido</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Farbton anpassen</source>
        <translation>Ajustar tono</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Zurück zum Freistellen</source>
        <translation>Volver al recorte</translation>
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
        <source>Toleranz</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Bilder (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</source>
        <translation>Imágenes (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Wollen Sie das freigestellte Objekt auch speichern?</source>
        <translation>¿Desea guardar también el objeto recortado?</translation>
    </message>
    <message>
        <source>Das Objekt konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el objeto.</translation>
    </message>
    <message>
        <source>Teile vom Objekte, welche über das Bild hinausstehen, abschneiden? (Bei Rahmen, die bewusst größer als das Bild sein sollen,  bitte &quot;Nein&quot; wählen)</source>
        <translation>¿Recortar las partes del objeto que sobresalen de la imagen? (Para marcos que deban ser más grandes que la imagen, elija &quot;No&quot;)</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
</context>
<context>
    <name>expert::THistogrammForm</name>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Auswahl (Maske)</source>
        <translation>Selección (máscara)</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Freihand</source>
        <translation>A mano alzada</translation>
    </message>
    <message>
        <source>Rechteckauswahlwerkzeug: Wählen Sie eine rechteckige Bereich aus</source>
        <translation>Herramienta de selección rectangular: seleccione un área rectangular</translation>
    </message>
    <message>
        <source>Ellipse-Auswahlwerkzeug: Wählen Sie einen elliptischen Bereich aus</source>
        <translation>Herramienta de selección elíptica: seleccione un área elíptica</translation>
    </message>
    <message>
        <source>Freihand-Auswahlwerkzeug: Wählen Sie einen freien Bereich</source>
        <translation>Herramienta de selección a mano alzada: seleccione un área libre</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Mostrar valores</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>expert::TMoreEffectsForm</name>
    <message>
        <source>Mehr Effekte</source>
        <translation>Más efectos</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Desenfocar</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Posterizar</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>expert::TRadialStretchForm</name>
    <message>
        <source>Radialdehnung</source>
        <translation>Estiramiento radial</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>R=G=B</source>
        <translation>R=G=B</translation>
    </message>
    <message>
        <source>&quot;d&quot; ist automatisch</source>
        <translation>&quot;d&quot; es automático</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Demo-Bild laden</source>
        <translation>Cargar imagen de demostración</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>Das Demo-Bild wurde nicht gefunden: %1</source>
        <translation>No se encontró la imagen de demostración: %1</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>No se pudo guardar el resultado.</translation>
    </message>
</context>
<context>
    <name>expert::TSeletctExpertEffectsForm</name>
    <message>
        <source>Experten Funktionen</source>
        <translation>Funciones de experto</translation>
    </message>
    <message>
        <source>Masken Effekte / Kopieren &amp;&amp; Einfügen</source>
        <translation>Efectos con máscaras / copiar &amp;&amp; pegar</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen - Profi-Methode</source>
        <translation>Copiar &amp;&amp; pegar - método profesional</translation>
    </message>
    <message>
        <source>Kopierstempel</source>
        <translation>Tampón de clonar</translation>
    </message>
    <message>
        <source>Effektpinsel</source>
        <translation>Pincel de efectos</translation>
    </message>
    <message>
        <source>Radiale- / Fokussierte-Effekte</source>
        <translation>Efectos radiales / enfocados</translation>
    </message>
    <message>
        <source>Radialdehnung</source>
        <translation>Estiramiento radial</translation>
    </message>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Enderezar automáticamente</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>- Kopieren &amp; Einfügen mit Masken
- Effekte mit Masken
- Color Splash
- Weitere Experten-Effekte</source>
        <translation>- Copiar y pegar con máscaras
- Efectos con máscaras
- Color Splash
- Más efectos de experto</translation>
    </message>
    <message>
        <source>- Objekte exakt freistellen
- In andere Bilder einfügen
- Kanten glätten
- Schatten und Transparenz</source>
        <translation>- Recortar objetos con precisión
- Pegar en otras imágenes
- Suavizar bordes
- Sombra y transparencia</translation>
    </message>
    <message>
        <source>- Bildteile kopieren
- Störende Objekte entfernen
- Hautunreinheiten retuschieren
- Pinselgröße wählbar</source>
        <translation>- Copiar partes de la imagen
- Eliminar objetos molestos
- Retocar impurezas de la piel
- Tamaño de pincel ajustable</translation>
    </message>
    <message>
        <source>- Effekte mit dem Pinsel malen
- Weichzeichnen, Schärfen
- Farbe und Helligkeit
- Pinselgröße wählbar</source>
        <translation>- Pintar efectos con el pincel
- Desenfocar, enfocar
- Color y brillo
- Tamaño de pincel ajustable</translation>
    </message>
    <message>
        <source>- Fokus auf einen Bereich
- Vignette und Weichzeichnen
- Schwarz-Weiß um das Motiv
- Farbeffekte nach außen</source>
        <translation>- Enfoque en un área
- Viñeta y desenfoque
- Blanco y negro alrededor del motivo
- Efectos de color hacia fuera</translation>
    </message>
    <message>
        <source>- Fischaugen-Effekt hinzufügen
- Verzeichnung korrigieren
- Farbsäume entfernen
- Vorschau beim Einstellen</source>
        <translation>- Añadir efecto ojo de pez
- Corregir la distorsión
- Eliminar franjas de color
- Vista previa al ajustar</translation>
    </message>
    <message>
        <source>- Gekippte Bilder gerade richten
- Eingescannte Dokumente
- Horizont am Meer
- Ränder werden abgeschnitten</source>
        <translation>- Enderezar imágenes inclinadas
- Documentos escaneados
- Horizonte en el mar
- Se recortan los bordes</translation>
    </message>
    <message>
        <source>- Grau, Rot, Grün, Blau, Farbton
- Für das ganze Bild
- Oder für eine Auswahl
- Werte als Liste</source>
        <translation>- Gris, rojo, verde, azul, tono
- Para toda la imagen
- O para una selección
- Valores como lista</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>expert::TShowValuesForm</name>
    <message>
        <source>Histogramm-Werte</source>
        <translation>Valores del histograma</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>manual::TAirbrushForm</name>
    <message>
        <source>Zeichnen - Retuschieren - Airbrush</source>
        <translation>Dibujar - Retocar - Aerógrafo</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pinselfarbe</source>
        <translation>Color del pincel</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Tomar color de la imagen</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>¡Haga clic ahora en el color deseado de la imagen!</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Borde suave del pincel</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forma del pincel</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Redondo</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Rund (weich)</source>
        <translation>Redondo (suave)</translation>
    </message>
    <message>
        <source>Quadratisch (weich)</source>
        <translation>Cuadrado (suave)</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgänig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>manual::TBildModulZudEffects</name>
    <message>
        <source>Helligkeit - Kontrast - Farbe</source>
        <translation>Brillo - Contraste - Color</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Efectos manuales</translation>
    </message>
    <message>
        <source>Bewegen Sie den Regler, um den Effekt anzuzeigen!</source>
        <translation>¡Mueva el regulador para ver el efecto!</translation>
    </message>
    <message>
        <source>Effektstärke weniger/mehr</source>
        <translation>Intensidad del efecto menos/más</translation>
    </message>
    <message>
        <source>Effektwert</source>
        <translation>Valor del efecto</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung</source>
        <translation>Mejora automática de la imagen</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung wurde ausgeführt! Bitte drücken Sie die OK-Taste wenn Sie mit dem Ergebnis einverstanden sind!</source>
        <translation>¡Se ha realizado la mejora automática de la imagen! ¡Pulse Aceptar si está conforme con el resultado!</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vista previa</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contacto/preguntas/soporte</translation>
    </message>
    <message>
        <source>Helligkeit: </source>
        <comment>IDS_0</comment>
        <translation>Brillo: </translation>
    </message>
    <message>
        <source>Farbe: </source>
        <comment>IDS_1</comment>
        <translation>Color: </translation>
    </message>
    <message>
        <source>Kontrast: </source>
        <comment>IDS_2</comment>
        <translation>Contraste: </translation>
    </message>
</context>
<context>
    <name>manual::TMorphForm</name>
    <message>
        <source>Bild verformen - Morphing</source>
        <translation>Deformar imagen - Morphing</translation>
    </message>
    <message>
        <source>Formwerkzeug</source>
        <translation>Herramienta de forma</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Deformar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Remolino</translation>
    </message>
    <message>
        <source>Blume</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Ritmo:</translation>
    </message>
    <message>
        <source>Effektstärke:</source>
        <translation>Intensidad del efecto:</translation>
    </message>
    <message>
        <source>Pinselfeder:</source>
        <translation>Difuminado del pincel:</translation>
    </message>
    <message>
        <source>Pinseldruck:</source>
        <translation>Presión del pincel:</translation>
    </message>
    <message>
        <source>Pinsel-Pinch:</source>
        <translation>Pellizco del pincel:</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Tamaño del pincel:</translation>
    </message>
    <message>
        <source>Pinsel Maske:</source>
        <translation>Máscara del pincel:</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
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
        <source>Parameter:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Blütenzahl</source>
        <translation>Número de pétalos</translation>
    </message>
</context>
<context>
    <name>print::TPrintModulForm</name>
    <message>
        <source>Klicken Sie auf ein Bild und anschließend in das Feld unter dem Wort &quot;Text&quot;. Hier können Sie Text zum jeweiligen Bild eingeben!</source>
        <translation>Haga clic en una imagen y luego en el campo bajo la palabra &quot;Texto&quot;. ¡Allí puede escribir un texto para esa imagen!</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimir álbum de fotos</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Enviar imágenes por correo electrónico</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Subir imagen</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Bajar imagen</translation>
    </message>
    <message>
        <source>Texte eingeben</source>
        <translation>Escribir textos</translation>
    </message>
    <message>
        <source>Druckmodus</source>
        <translation>Modo de impresión</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>Todas las imágenes</translation>
    </message>
    <message>
        <source>Übersicht (Thumbnails)</source>
        <translation>Vista general (miniaturas)</translation>
    </message>
    <message>
        <source>Fotocards</source>
        <translation>Tarjetas fotográficas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Otro tamaño</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Anchura (pulgadas)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Anchura (cm)</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>Bilder zentrieren</source>
        <translation>Centrar imágenes</translation>
    </message>
    <message>
        <source>Dateinamen drucken</source>
        <translation>Imprimir nombres de archivo</translation>
    </message>
    <message>
        <source>Texte drucken</source>
        <translation>Imprimir textos</translation>
    </message>
    <message>
        <source>Fußzeile drucken</source>
        <translation>Imprimir pie de página</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Titel des Fotoalbums</source>
        <translation>Título del álbum</translation>
    </message>
    <message>
        <source>Farbe des Titels</source>
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Farbe der Texte</source>
        <translation>Color de los textos</translation>
    </message>
    <message>
        <source>Schrift des Titels</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Schrift der Texte</source>
        <translation>Fuente de los textos</translation>
    </message>
    <message>
        <source>Kein Hintergrund</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Sombra y marco</translation>
    </message>
    <message>
        <source>E-Mail Adresse des Empfängers</source>
        <translation>Dirección de correo del destinatario</translation>
    </message>
    <message>
        <source>Groß (600 Pixel)</source>
        <translation>Grande (600 píxeles)</translation>
    </message>
    <message>
        <source>Mittel (400 Pixel)</source>
        <translation>Mediana (400 píxeles)</translation>
    </message>
    <message>
        <source>Klein (150 Pixel)</source>
        <translation>Pequeña (150 píxeles)</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>E-Mail versenden</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>¡Seleccione primero una imagen para mover!</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!</source>
        <translation>¡Marque primero las imágenes que desea imprimir!</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Breite als Zahl ein!</source>
        <translation>¡Introduzca la anchura como número!</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>¡Es posible que no haya ningún programa PDF estándar instalado en este Windows!</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!</source>
        <translation>¡Introduzca una dirección de correo válida para el destinatario!</translation>
    </message>
    <message>
        <source>Die E-Mail konnte nicht an das E-Mail Programm übergeben werden.</source>
        <translation>No se pudo pasar el correo al programa de correo.</translation>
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
        <translation>¿Qué desea imprimir?</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Was Ihr Drucker kann</source>
        <translation>Lo que puede su impresora</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Imprimir imágenes</translation>
    </message>
    <message>
        <source>Report (Mehrseitig)</source>
        <translation>Informe (varias páginas)</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimir álbum de fotos</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Imprimir póster / póster gigante</translation>
    </message>
    <message>
        <source>Poster (Mehrseitig)</source>
        <translation>Póster (varias páginas)</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Enviar imágenes por correo electrónico</translation>
    </message>
    <message>
        <source>Mit dem E-Mail Programm</source>
        <translation>Con el programa de correo</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimir calendario</translation>
    </message>
    <message>
        <source>Kalender mit eigenen Fotos</source>
        <translation>Calendario con sus propias fotos</translation>
    </message>
</context>
<context>
    <name>print::TSelect_Programm_or_PDF_Form</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Empfohlen (Standard Druckfunktion)</source>
        <translation>Recomendado (impresión estándar)</translation>
    </message>
    <message>
        <source>Alternativ (Druck mit PDF)</source>
        <translation>Alternativa (imprimir con PDF)</translation>
    </message>
    <message>
        <source>Druck als PDF exportieren</source>
        <translation>Exportar la impresión como PDF</translation>
    </message>
    <message>
        <source>Druck mit Korvani</source>
        <translation>Imprimir con Korvani</translation>
    </message>
    <message>
        <source>Druck mit PDF</source>
        <translation>Imprimir con PDF</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Exportar PDF</translation>
    </message>
</context>
<context>
    <name>print::TStarschnittForm</name>
    <message>
        <source>Starschnitt / Poster drucken</source>
        <translation>Imprimir póster</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Anchura (pulgadas)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Anchura (cm)</translation>
    </message>
    <message>
        <source>Höhe in Inch</source>
        <translation>Altura (pulgadas)</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Altura (cm)</translation>
    </message>
    <message>
        <source>Anzahl Seiten</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist</source>
        <comment>IDS_0</comment>
        <translation>¡La imagen es demasiado pequeña! Elija una imagen de al menos 640 x 480 píxeles</translation>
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
        <translation>Ajustar</translation>
    </message>
</context>
</TS>
