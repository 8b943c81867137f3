<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>BatchCommands</name>
    <message>
        <source>Das Bild &quot;%1&quot; konnte nicht gelesen werden. Die Stapelverarbeitung endet bei diesem Bild; die Bilder davor sind bearbeitet.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être lue. Le traitement par lots s&apos;arrête à cette image ; les images précédentes ont été traitées.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung wurde abgebrochen. %1 von %2 Bildern sind bearbeitet.</source>
        <translation>Le traitement par lots a été interrompu. %1 images sur %2 ont été traitées.</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht bearbeitet werden:</source>
        <translation>Ces images n&apos;ont pas pu être traitées :</translation>
    </message>
    <message>
        <source>Eine Änderung konnte nicht gespeichert werden; die Bilder werden deshalb nicht konvertiert.</source>
        <translation>Une modification n&apos;a pas pu être enregistrée ; les images ne sont donc pas converties.</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>Neues Bild</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Neu aus Zwischenablage</source>
        <translation>Nouvelle depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Ouvrir une série d&apos;images</translation>
    </message>
    <message>
        <source>Fotoverwaltung</source>
        <translation>Gestionnaire de photos</translation>
    </message>
    <message>
        <source>RAW Image Loader</source>
        <translation>Chargeur d&apos;images RAW</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Bilderserie speichern</source>
        <translation>Enregistrer la série d&apos;images</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Bild nach links drehen</source>
        <translation>Faire pivoter l&apos;image à gauche</translation>
    </message>
    <message>
        <source>Bild nach rechts drehen</source>
        <translation>Faire pivoter l&apos;image à droite</translation>
    </message>
    <message>
        <source>Bild frei nach rechts drehen</source>
        <translation>Rotation libre à droite</translation>
    </message>
    <message>
        <source>Bild frei nach links drehen</source>
        <translation>Rotation libre à gauche</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Faire pivoter l&apos;image de 180°</translation>
    </message>
    <message>
        <source>Bild horizontal wenden</source>
        <translation>Retourner l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>Bild vertikal wenden</source>
        <translation>Retourner l&apos;image verticalement</translation>
    </message>
    <message>
        <source>Bild zuschneiden</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>Größe verändern</source>
        <translation>Modifier la taille</translation>
    </message>
    <message>
        <source>Papierabzüge vorbereiten</source>
        <translation>Préparer des tirages papier</translation>
    </message>
    <message>
        <source>Automatisch verbessern</source>
        <translation>Améliorer automatiquement</translation>
    </message>
    <message>
        <source>Helligkeit/ Kontrast/ Farbe</source>
        <translation>Luminosité/ contraste/ couleur</translation>
    </message>
    <message>
        <source>Farbkorrektur RGB</source>
        <translation>Correction des couleurs RVB</translation>
    </message>
    <message>
        <source>Schärfer / Weichzeichner</source>
        <translation>Netteté / adoucir</translation>
    </message>
    <message>
        <source>Rahmen hinzufügen</source>
        <translation>Ajouter un cadre</translation>
    </message>
    <message>
        <source>Text hinzufügen</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>Bild verformen (Morphing)</source>
        <translation>Déformer l&apos;image (morphing)</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Effets manuels</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Supprimer les yeux rouges</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Zeichnen / Retuschieren</source>
        <translation>Dessiner / retoucher</translation>
    </message>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>Cliparts einfügen</source>
        <translation>Insérer des cliparts</translation>
    </message>
    <message>
        <source>Symbole und Linien</source>
        <translation>Symboles et lignes</translation>
    </message>
    <message>
        <source>Collagen erstellen</source>
        <translation>Créer des collages</translation>
    </message>
    <message>
        <source>Masken</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Fotografische Effekte</source>
        <translation>Effets photographiques</translation>
    </message>
    <message>
        <source>Gemälde erzeugen</source>
        <translation>Créer une peinture</translation>
    </message>
    <message>
        <source>Preset Effekte</source>
        <translation>Effets prédéfinis</translation>
    </message>
    <message>
        <source>Lichtreflex Effekte</source>
        <translation>Effets de reflets de lumière</translation>
    </message>
    <message>
        <source>Experten Funktionen</source>
        <translation>Fonctions expert</translation>
    </message>
    <message>
        <source>Bildbearbeitung rückgängig</source>
        <translation>Annuler la retouche</translation>
    </message>
    <message>
        <source>Duzarirevov starten</source>
        <translation>Démarrer Duzarirevov</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Imprimer des images</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimer un album photo</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimer un calendrier</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Imprimer un poster / poster géant</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Envoyer des images par e-mail</translation>
    </message>
    <message>
        <source>EXIF Daten eines Digitalkamerabildes anzeigen</source>
        <translation>Afficher les données EXIF d&apos;une photo numérique</translation>
    </message>
    <message>
        <source>Bildformat konvertieren</source>
        <translation>Convertir le format d&apos;image</translation>
    </message>
    <message>
        <source>Logo ausblenden</source>
        <translation>Masquer le logo</translation>
    </message>
    <message>
        <source>Befehlsleiste ausblenden</source>
        <translation>Masquer la barre de commandes</translation>
    </message>
    <message>
        <source>Symbolleiste ausblenden</source>
        <translation>Masquer la barre de symboles</translation>
    </message>
    <message>
        <source>Buttons ausblenden</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>Bildinfo anzeigen</source>
        <translation>Afficher les infos de l&apos;image</translation>
    </message>
    <message>
        <source>Hohe Bearbeitungsqualität</source>
        <translation>Haute qualité de traitement</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Couleurs du programme</translation>
    </message>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Paramètres de base du programme</translation>
    </message>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Mise à l&apos;échelle du programme</translation>
    </message>
    <message>
        <source>Hilfedatei</source>
        <translation>Fichier d&apos;aide</translation>
    </message>
    <message>
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/assistance</translation>
    </message>
    <message>
        <source>auf Update überpüfen</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>beim Start auf Update überprüfen</source>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bildrotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Bildmanipulation</source>
        <translation>Retouche d&apos;image</translation>
    </message>
    <message>
        <source>Bildeffekte</source>
        <translation>Effets d&apos;image</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Duzarirevov</source>
        <translation>Duzarirevov</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Sprache umstellen</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>Bild drehen</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>Bild wenden</source>
        <translation>Retourner l&apos;image</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Bearbeitung</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Frei drehen</source>
        <translation>Rotation libre</translation>
    </message>
    <message>
        <source>Wenden</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>Zuschneiden und Größe</source>
        <translation>Recadrage et taille</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Korrekturen</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Gestalten</source>
        <translation>Décorer</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Bild in Bild</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Versenden</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Standort (GPS) beim Speichern entfernen</source>
        <translation>Supprimer la position (GPS) à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bilder in voller Auflösung bearbeiten</source>
        <translation>Modifier les images en pleine résolution</translation>
    </message>
</context>
<context>
    <name>MailText</name>
    <message>
        <source>Bilder vom </source>
        <translation>Images du </translation>
    </message>
    <message>
        <source>Größe der E-Mail: </source>
        <translation>Taille de l&apos;e-mail : </translation>
    </message>
    <message>
        <source>Die E-Mail könnte eventuell zu groß sein für den Empfänger!</source>
        <translation>L&apos;e-mail pourrait être trop volumineux pour le destinataire !</translation>
    </message>
</context>
<context>
    <name>ManualEffects</name>
    <message>
        <source>Licht-Teilen</source>
        <translation>Partage de lumière</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Schräge</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Plasma</source>
        <translation>Plasma</translation>
    </message>
    <message>
        <source>Solarisieren</source>
        <translation>Solariser</translation>
    </message>
    <message>
        <source>Poster-Effekt</source>
        <translation>Effet poster</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Rauschen in Farbe</source>
        <translation>Bruit en couleur</translation>
    </message>
    <message>
        <source>Rauschen in Schwarz-Weiß</source>
        <translation>Bruit en noir et blanc</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Mosaik</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Fischauge</source>
        <translation>Fisheye</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>XRot</source>
        <translation>XRouge</translation>
    </message>
    <message>
        <source>XGrün</source>
        <translation>XVert</translation>
    </message>
    <message>
        <source>XBlau</source>
        <translation>XBleu</translation>
    </message>
    <message>
        <source>Kacheln geteilt</source>
        <translation>Carreaux séparés</translation>
    </message>
    <message>
        <source>Kacheln überlappend</source>
        <translation>Carreaux superposés</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neue Einstellungen werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attention : le programme va maintenant se fermer - toutes les données non enregistrées seront perdues ! Les nouveaux réglages seront appliqués au prochain démarrage du programme ! Fermer le programme ?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Programmfarben werden beim nächsten Programmstart übernommen! Programm beenden?</source>
        <translation>Attention : le programme va maintenant se fermer - toutes les données non enregistrées seront perdues ! Les nouvelles couleurs du programme seront appliquées au prochain démarrage du programme ! Fermer le programme ?</translation>
    </message>
    <message>
        <source>Achtung das Programm wird jetzt beendet - Alle nicht gespeicherten Daten gehen verloren! Die neuen Sparche wird beim Programmstart übernommen! Programm beenden?</source>
        <translation>Attention : le programme va maintenant se fermer - toutes les données non enregistrées seront perdues ! La nouvelle langue sera appliquée au démarrage du programme ! Fermer le programme ?</translation>
    </message>
    <message>
        <source>Die Einstellung konnte nicht in &quot;%1&quot; gespeichert werden (%2), deshalb bleibt das Programm geöffnet.</source>
        <translation>Le réglage n&apos;a pas pu être enregistré dans « %1 » (%2), le programme reste donc ouvert.</translation>
    </message>
    <message>
        <source>Danach startet das Programm von selbst wieder, mit den geöffneten Bildern.</source>
        <translation>Ensuite, le programme redémarre de lui-même, avec les images ouvertes.</translation>
    </message>
</context>
<context>
    <name>SourceFileInfo</name>
    <message>
        <source>Bit Farben</source>
        <translation>bits de couleur</translation>
    </message>
</context>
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
    <name>TExif</name>
    <message>
        <source>EXIF sind Daten welche Ihre Digitalkamera in den Bildern speichert.</source>
        <translation>Les données EXIF sont enregistrées par votre appareil photo numérique dans les images.</translation>
    </message>
    <message>
        <source>Je nach Kamera kann dies z.B. Kameratyp, Aufnahmedatum, Blende etc. sein.</source>
        <translation>Selon l&apos;appareil, il peut s&apos;agir par exemple du modèle, de la date de prise de vue, de l&apos;ouverture, etc.</translation>
    </message>
    <message>
        <source>Die EXIF des angeklicken Bildes werden in diesem Fenster angezeigt.</source>
        <translation>Les données EXIF de l&apos;image sélectionnée sont affichées dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Date de prise de vue :</translation>
    </message>
    <message>
        <source>Digitalisiert:</source>
        <translation>Numérisée :</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Belichtungszeit:</source>
        <translation>Temps de pose :</translation>
    </message>
    <message>
        <source>Blende:</source>
        <translation>Ouverture :</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO :</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Objectif :</translation>
    </message>
</context>
<context>
    <name>app::TAm</name>
    <message>
        <source>Die Installationsdatei &quot;%1&quot; fehlt oder kann nicht gelesen werden. Das Programm startet ohne die Texte des Startfensters; bitte installieren Sie das Programm neu.</source>
        <translation>Le fichier d&apos;installation « %1 » est manquant ou illisible. Le programme démarre sans les textes de la fenêtre de démarrage ; veuillez réinstaller le programme.</translation>
    </message>
</context>
<context>
    <name>app::TMetricInchForm</name>
    <message>
        <source>Bitte wählen Sie die Maßeinheit für das Drucken:</source>
        <translation>Veuillez choisir l&apos;unité de mesure pour l&apos;impression :</translation>
    </message>
</context>
<context>
    <name>app::TProgramModeForm</name>
    <message>
        <source>Grundeinstellungen für das Programm</source>
        <translation>Réglages de base du programme</translation>
    </message>
    <message>
        <source>Grundeinstellungen</source>
        <translation>Réglages de base</translation>
    </message>
    <message>
        <source>Ribbon Programm Design</source>
        <translation>Design du programme avec ruban</translation>
    </message>
    <message>
        <source>Standard Programm Design (Empfohlen)</source>
        <translation>Design standard du programme (recommandé)</translation>
    </message>
    <message>
        <source>Große Schriftarten verwenden</source>
        <translation>Utiliser de grandes polices</translation>
    </message>
    <message>
        <source>Dieses Fenster beim Programmstart nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette fenêtre au démarrage du programme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>app::TProgramScaleForm</name>
    <message>
        <source>Skalierung für das Programm</source>
        <translation>Mise à l&apos;échelle du programme</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>app::TProgrammColorForm</name>
    <message>
        <source>Standard (Blau)</source>
        <translation>Standard (bleu)</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Windows Standard</source>
        <translation>Standard Windows</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilas</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Farben des Programms</source>
        <translation>Couleurs du programme</translation>
    </message>
    <message>
        <source>Farben das Programms festlegen</source>
        <translation>Définir les couleurs du programme</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>batch::BatchProgress</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung endet nach diesem Bild ...</source>
        <translation>Le traitement par lots s&apos;arrête après cette image ...</translation>
    </message>
    <message>
        <source>Bild %1 von %2 ist bearbeitet.</source>
        <translation>Image %1 sur %2 traitée.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>batch::TBatchResizeForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Retouche par lots</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nouvelle largeur des images en pixels</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(la hauteur découle des proportions)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Aucun nombre valide saisi !</translation>
    </message>
</context>
<context>
    <name>batch::TKonvertModulForm</name>
    <message>
        <source>Bildkonvertierung</source>
        <translation>Conversion d&apos;images</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Dateiformat</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <source>Neue Breite der Bilder in Pixel</source>
        <translation>Nouvelle largeur des images en pixels</translation>
    </message>
    <message>
        <source>(die Höhe ergibt sich aus dem Seitenverhältnis)</source>
        <translation>(la hauteur découle des proportions)</translation>
    </message>
    <message>
        <source>Bilder konvertieren</source>
        <translation>Convertir les images</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Aucun nombre valide saisi !</translation>
    </message>
    <message>
        <source>Wollen Sie alle Bilder in das folgendes Format konvertieren: </source>
        <translation>Voulez-vous convertir toutes les images dans le format suivant : </translation>
    </message>
    <message>
        <source>Die Bilder konnten nicht konvertiert werden:</source>
        <translation>Les images n&apos;ont pas pu être converties :</translation>
    </message>
</context>
<context>
    <name>batch::TSchattenForm</name>
    <message>
        <source>Stapelbearbeitung</source>
        <translation>Retouche par lots</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Hintergrundfarbe auf die der Schatten abgedunkelt werden soll!</source>
        <translation>Veuillez choisir la couleur de fond à partir de laquelle l&apos;ombre sera assombrie !</translation>
    </message>
    <message>
        <source>Hintergrund Farbe</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>batch::TStapelForm</name>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Funktion aus, welche auf alle Bilder angewendet werden soll.</source>
        <translation>Veuillez choisir une fonction à appliquer à toutes les images.</translation>
    </message>
    <message>
        <source>Bei allen Bildern die Größe verändern</source>
        <translation>Redimensionner toutes les images</translation>
    </message>
    <message>
        <source>Allen Bildern einen Schatten hinzufügen</source>
        <translation>Ajouter une ombre à toutes les images</translation>
    </message>
    <message>
        <source>Bei allen Bildern Helligkeit/Kontrast/Farbe ändern</source>
        <translation>Modifier luminosité/contraste/couleur de toutes les images</translation>
    </message>
    <message>
        <source>Bei allen Bildern Farbkorrektur anwenden</source>
        <translation>Appliquer la correction des couleurs à toutes les images</translation>
    </message>
    <message>
        <source>Allen Bildern ein Wasserzeichen hinzufügen</source>
        <translation>Ajouter un filigrane à toutes les images</translation>
    </message>
    <message>
        <source>Alle Bilder schärfer/weichzeichnen</source>
        <translation>Accentuer/adoucir toutes les images</translation>
    </message>
    <message>
        <source>Alle Bilder automatisch verbessern</source>
        <translation>Améliorer automatiquement toutes les images</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Auswahl treffen!</source>
        <translation>Veuillez d&apos;abord faire un choix !</translation>
    </message>
</context>
<context>
    <name>calendar::TKalenderModulForm</name>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimer un calendrier</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Monter l&apos;image</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Descendre l&apos;image</translation>
    </message>
    <message>
        <source>Kalender-Layout</source>
        <translation>Mise en page du calendrier</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Vorschaubild, um das nächste Layout zu sehen.</source>
        <translation>Cliquez sur l&apos;aperçu pour voir la mise en page suivante.</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>Schrift der Monatsnamen</source>
        <translation>Police des noms de mois</translation>
    </message>
    <message>
        <source>Fett</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Farbe der Monatsnamen</source>
        <translation>Couleur des noms de mois</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Farbe des Schattens</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Schrift der Tage</source>
        <translation>Police des jours</translation>
    </message>
    <message>
        <source>Farbe der Wochentage</source>
        <translation>Couleur des jours de semaine</translation>
    </message>
    <message>
        <source>Farbe der Sonntage</source>
        <translation>Couleur des dimanches</translation>
    </message>
    <message>
        <source>Hintergrundfarbe der Tage</source>
        <translation>Couleur de fond des jours</translation>
    </message>
    <message>
        <source>Papierformat</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Hochformat! Bitte wählen Sie 12 Hochformat Bilder aus!</source>
        <translation>Des images en portrait conviennent le mieux à ce calendrier ! Choisissez 12 images en portrait !</translation>
    </message>
    <message>
        <source>Optimal für diesen Kalender sind Bilder im Querformat! Bitte wählen Sie 12 Querformat Bilder aus!</source>
        <translation>Des images en paysage conviennent le mieux à ce calendrier ! Choisissez 12 images en paysage !</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Hochformat zu!</source>
        <translation>Recadrez vos images en portrait avant de créer le calendrier !</translation>
    </message>
    <message>
        <source>Schneiden Sie Ihre Bilder vor der Erstellung des Kalenders in ein Querformat zu!</source>
        <translation>Recadrez vos images en paysage avant de créer le calendrier !</translation>
    </message>
    <message>
        <source>Möchten Sie Schriften und Effekte in den Kalenderbildern, so bearbeiten Sie Ihre Bilder vorher dementsprechend!</source>
        <translation>Si vous souhaitez des textes ou des effets dans les images du calendrier, retouchez d&apos;abord vos images !</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Veuillez d&apos;abord choisir une image à déplacer !</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst Bilder!</source>
        <translation>Veuillez d&apos;abord cocher des images !</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Hochformat!</source>
        <translation>Veuillez utiliser uniquement des images en portrait !</translation>
    </message>
    <message>
        <source>Bitte verwenden Sie nur Bilder im Querformat!</source>
        <translation>Veuillez utiliser uniquement des images en paysage !</translation>
    </message>
    <message>
        <source>Sie haben weniger als 12 Bilder ausgewählt! Möchten Sie trotzdem fortfahren?</source>
        <translation>Vous avez choisi moins de 12 images ! Voulez-vous continuer quand même ?</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>Il se peut qu&apos;aucun programme PDF par défaut ne soit installé sur ce Windows !</translation>
    </message>
</context>
<context>
    <name>composition::TMasksForm</name>
    <message>
        <source>Masken</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Eigene Maske öffnen</source>
        <translation>Ouvrir son propre masque</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Réduire</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERREUR : tout n&apos;a pas été installé ! Chemin : </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>Impossible de charger le masque (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>composition::TOwnClipartsInfoForm</name>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Remarque importante</translation>
    </message>
    <message>
        <source>NUR Cliparts im PNG-Format möglich!</source>
        <translation>SEULS les cliparts au format PNG sont possibles !</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicFontForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Schrift:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distance de l&apos;ombre</translation>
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
        <source>Ihr Text</source>
        <translation>Votre texte</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicForm</name>
    <message>
        <source>Bild in Bild zeichnen</source>
        <translation>Dessiner une image dans l&apos;image</translation>
    </message>
    <message>
        <source>Ausgewähltes Bild --&gt;</source>
        <translation>Image sélectionnée --&gt;</translation>
    </message>
    <message>
        <source>Bild 90° nach rechts drehen</source>
        <translation>Tourner l&apos;image de 90° à droite</translation>
    </message>
    <message>
        <source>Bild 180° drehen</source>
        <translation>Tourner l&apos;image de 180°</translation>
    </message>
    <message>
        <source>Bild vertikal spiegeln</source>
        <translation>Refléter l&apos;image verticalement</translation>
    </message>
    <message>
        <source>Bild horizontal spiegeln</source>
        <translation>Refléter l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>Bild nach hinten setzen</source>
        <translation>Mettre l&apos;image en arrière</translation>
    </message>
    <message>
        <source>Bild nach vorne setzen</source>
        <translation>Mettre l&apos;image en avant</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Transparenz: </source>
        <translation>Transparence : </translation>
    </message>
    <message>
        <source>Rotation: </source>
        <translation>Rotation : </translation>
    </message>
    <message>
        <source>Weiteres Bild</source>
        <translation>Autre image</translation>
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
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>Impossible de charger l&apos;image (%1).</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Autre image avec effet</translation>
    </message>
    <message>
        <source>Clipart einfügen</source>
        <translation>Insérer un clipart</translation>
    </message>
    <message>
        <source>Symbole einfügen</source>
        <translation>Insérer des symboles</translation>
    </message>
    <message>
        <source>Ausgewähltes Clipart --&gt;</source>
        <translation>Clipart sélectionné --&gt;</translation>
    </message>
    <message>
        <source>Ausgewähltes Symbol --&gt;</source>
        <translation>Symbole sélectionné --&gt;</translation>
    </message>
    <message>
        <source>Clipart</source>
        <translation>Clipart</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERREUR : tout n&apos;a pas été installé ! Chemin : </translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf ein Clipart, um es einzufügen!</source>
        <translation>Veuillez cliquer sur un clipart pour l&apos;insérer !</translation>
    </message>
    <message>
        <source>Das Clipart konnte nicht geladen werden (%1).</source>
        <translation>Le clipart n&apos;a pas pu être chargé (%1).</translation>
    </message>
    <message>
        <source>Objekte einfügen</source>
        <translation>Insérer des objets</translation>
    </message>
    <message>
        <source>Ausgewähltes Objekt --&gt;</source>
        <translation>Objet sélectionné --&gt;</translation>
    </message>
    <message>
        <source>Experten Modus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Eigene Cliparts einfügen</source>
        <translation>Insérer ses propres cliparts</translation>
    </message>
    <message>
        <source>Ziehen Sie das neue Bild mit gedrückter Maustaste an die richtige Position. Die Größe des Bildes können Sie an den Ecken des Bildes verändern. Mit gedrückter [STRG]-Taste werden die Seitenverhältnisse des Bildes beibehalten.</source>
        <translation>Faites glisser la nouvelle image à la bonne position en maintenant le bouton de la souris enfoncé. Vous pouvez modifier la taille de l&apos;image par ses coins. En maintenant la touche [Ctrl] enfoncée, les proportions de l&apos;image sont conservées.</translation>
    </message>
</context>
<context>
    <name>composition::TPicInPicRGBALoaderForm</name>
    <message>
        <source>Weiteres Bild mit Effekt</source>
        <translation>Autre image avec effet</translation>
    </message>
    <message>
        <source>Bild öffnen</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Réduire</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERREUR : tout n&apos;a pas été installé ! Chemin : </translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geladen werden (%1).</source>
        <translation>Impossible de charger le masque (%1).</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geladen werden (%1).</source>
        <translation>Impossible de charger l&apos;image (%1).</translation>
    </message>
    <message>
        <source>Download mehr Effekte</source>
        <translation>Télécharger d&apos;autres effets</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>Impossible d&apos;ouvrir la page web.</translation>
    </message>
</context>
<context>
    <name>composition::TRahmenForm</name>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Rahmen auswählen</source>
        <translation>Choisir un cadre</translation>
    </message>
    <message>
        <source>Rahmen drehen</source>
        <translation>Tourner le cadre</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Position des Rahmens</source>
        <translation>Position du cadre</translation>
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
        <source>Zoom: </source>
        <translation>Zoom : </translation>
    </message>
    <message>
        <source>von oben: </source>
        <translation>depuis le haut : </translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source>von rechts: </source>
        <translation>depuis la gauche : </translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Der Rahmen konnte nicht geladen werden (%1).</source>
        <translation>Impossible de charger le cadre (%1).</translation>
    </message>
</context>
<context>
    <name>composition::TSelectSymbolForm</name>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symboles</translation>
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
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Vieleck</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Runde Ecken</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Anzahl Spitzen</source>
        <translation>Nombre de pointes</translation>
    </message>
    <message>
        <source>Anzahl Ecken</source>
        <translation>Nombre de coins</translation>
    </message>
    <message>
        <source>Spitzenlänge</source>
        <translation>Longueur de pointe</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Symbol mit Farbe füllen</source>
        <translation>Remplir le symbole de couleur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>composition::TTextForm</name>
    <message>
        <source>Schriftfarbe</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Couleur de lumière</translation>
    </message>
    <message>
        <source>Schattenfarbe</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Prendre la couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Cliquez maintenant sur la couleur souhaitée dans l&apos;image !</translation>
    </message>
    <message>
        <source>Ausrichtung mehrzeiliger Text</source>
        <translation>Alignement du texte sur plusieurs lignes</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Linksbündig</source>
        <translation>Aligné à gauche</translation>
    </message>
    <message>
        <source>Rechtsbündig</source>
        <translation>Aligné à droite</translation>
    </message>
    <message>
        <source>Texteffekt -bitte auswählen - </source>
        <translation>Effet de texte - veuillez choisir - </translation>
    </message>
    <message>
        <source>kein Effekt</source>
        <translation>aucun effet</translation>
    </message>
    <message>
        <source>Eingesetzt leicht</source>
        <translation>Incrusté léger</translation>
    </message>
    <message>
        <source>Eingesetzt extra leicht</source>
        <translation>Incrusté très léger</translation>
    </message>
    <message>
        <source>Eingesetzt fett</source>
        <translation>Incrusté marqué</translation>
    </message>
    <message>
        <source>Eingesetzt extra fett</source>
        <translation>Incrusté très marqué</translation>
    </message>
    <message>
        <source>Hervorgehoben leicht</source>
        <translation>En relief léger</translation>
    </message>
    <message>
        <source>Hervorgehoben fett</source>
        <translation>En relief marqué</translation>
    </message>
    <message>
        <source>Hervorgehoben extra fett</source>
        <translation>En relief très marqué</translation>
    </message>
    <message>
        <source>Hervorgehoben extra leicht</source>
        <translation>En relief très léger</translation>
    </message>
    <message>
        <source>Schatten fallend</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Schatten Block</source>
        <translation>Ombre en bloc</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Ombre et contour</translation>
    </message>
    <message>
        <source>Schattenabstand</source>
        <translation>Distance de l&apos;ombre</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ihr Text</source>
        <translation>Votre texte</translation>
    </message>
    <message>
        <source>Rotation nur mit einzeiligem Text möglich!</source>
        <translation>La rotation n&apos;est possible qu&apos;avec un texte d&apos;une seule ligne !</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>composition::TWasserzeichenForm</name>
    <message>
        <source>Wasserzeichen</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Wasserzeichen-Bild öffnen</source>
        <translation>Ouvrir l&apos;image du filigrane</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Links oben</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Rechts oben</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Links unten</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Rechts unten</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Mittig</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>Mitte oben</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>Mitte unten</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>Bild der Liste</source>
        <translation>Image de la liste</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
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
        <source>PNG Size</source>
        <translation>Taille PNG</translation>
    </message>
    <message>
        <source>Breite des Wasserzeichen-Bildes</source>
        <translation>Largeur de l&apos;image du filigrane</translation>
    </message>
    <message>
        <source>Das Wasserzeichen-Bild konnte nicht geöffnet werden (%1).</source>
        <translation>Impossible d&apos;ouvrir l&apos;image du filigrane (%1).</translation>
    </message>
    <message>
        <source>Keine gültige Zahl eingegeben!</source>
        <translation>Aucun nombre valide saisi !</translation>
    </message>
</context>
<context>
    <name>editor::PictureInfoPanel</name>
    <message>
        <source>Beschreibung:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Aufnahmedatum:</source>
        <translation>Date de prise de vue :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Dateigröße:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Dateidatum:</source>
        <translation>Date du fichier :</translation>
    </message>
</context>
<context>
    <name>editor::RedeyePanel</name>
    <message>
        <source>Pupillenfarbe (Schwarz)</source>
        <translation>Couleur de pupille (noir)</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Braun</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Blau-Grün</source>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Rote Augen entfernen</source>
        <translation>Supprimer les yeux rouges</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes mit den roten Augen. Ziehen Sie hierzu mit gedrückter Maustaste über das Bild. Wählen Sie die Einstellungen zum &quot;Rote Augen&quot; entfernen. Drücken Sie anschließend auf den &quot;Rote Augen entfernen&quot; Knopf</source>
        <translation>Marquez la zone de l&apos;image contenant les yeux rouges en faisant glisser la souris sur l&apos;image, bouton enfoncé. Choisissez les réglages pour supprimer les &quot;yeux rouges&quot;. Appuyez ensuite sur le bouton &quot;Supprimer les yeux rouges&quot;</translation>
    </message>
    <message>
        <source>Augenfarbe</source>
        <translation>Couleur des yeux</translation>
    </message>
    <message>
        <source>Augenhelligkeit / Leuchtkraft:</source>
        <translation>Luminosité des yeux / éclat :</translation>
    </message>
    <message>
        <source>Augen - Auffindbarkeitsschwelle</source>
        <translation>Seuil de détection des yeux</translation>
    </message>
    <message>
        <source>Bearbeitung rückgängig</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Fertig - Zurück</source>
        <translation>Terminé - Retour</translation>
    </message>
    <message>
        <source>mehr Hilfe...</source>
        <translation>plus d&apos;aide...</translation>
    </message>
    <message>
        <source>Übungsvideo starten...</source>
        <translation>lancer la vidéo d&apos;exercice...</translation>
    </message>
</context>
<context>
    <name>editor::TBildModulForm</name>
    <message>
        <source>Bild öffnen</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Bilderserie öffnen</source>
        <translation>Ouvrir une série d&apos;images</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Befehlsleiste</source>
        <translation>Barre de commandes</translation>
    </message>
    <message>
        <source>Bilder einlesen abbrechen</source>
        <translation>Arrêter la lecture des images</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Bild wurde zur Performance-Verbesserung  verkleinert, auf eine maximale Kantenlänge von 3600 Pixeln.</source>
        <translation>Pour de meilleures performances, l&apos;image a été réduite à 3600 pixels au plus sur son grand côté.</translation>
    </message>
    <message>
        <source>Der Arbeitsordner des Programms konnte nicht angelegt werden:</source>
        <translation>Impossible de créer le dossier de travail du programme :</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gelesen werden:</source>
        <translation>Impossible de lire l&apos;image :</translation>
    </message>
    <message>
        <source>Nicht lesbare Dateien übersprungen:</source>
        <translation>Fichiers illisibles ignorés :</translation>
    </message>
    <message>
        <source>Vorschaubilder (Thumbnails) werden erzeugt!</source>
        <translation>Création des miniatures !</translation>
    </message>
    <message>
        <source>%  Bitte warten...</source>
        <translation>%  Veuillez patienter...</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum Bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Ceci est le dossier des images modifiées. Vous ne pouvez pas rouvrir des images modifiées pour les modifier ! Veuillez choisir un autre dossier !</translation>
    </message>
    <message>
        <source>Dies ist der Ordner für bearbeitete Bilder. Sie können keine bearbeiteten Bilder nochmals zum bearbeiten öffnen! Bitte wählen Sie einen anderen Ordner!</source>
        <translation>Ceci est le dossier des images modifiées. Vous ne pouvez pas rouvrir des images modifiées pour les modifier ! Veuillez choisir un autre dossier !</translation>
    </message>
    <message>
        <source>Einige Dateinamen unterscheiden sich nur in der Groß- und Kleinschreibung. Damit keine Datei eine andere überschreibt, werden diese Bilder unter neuem Namen geführt und gespeichert:</source>
        <translation>Certains noms de fichiers ne diffèrent que par les majuscules et minuscules. Pour qu&apos;aucun fichier n&apos;en écrase un autre, ces images sont gérées et enregistrées sous un nouveau nom :</translation>
    </message>
    <message>
        <source>Hintergrundfarbe</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Die Zwischenablage ist leer!</source>
        <translation>Le Presse-papiers est vide!</translation>
    </message>
    <message>
        <source>Kopieren Sie zuerst ein Bild in die Zwischenablage: markieren Sie es in einem anderen Programm und wählen Sie dort &quot;Kopieren&quot; (Strg+C). Wählen Sie danach erneut &quot;Neu aus Zwischenablage&quot;.</source>
        <translation>Copiez d&apos;abord une image dans le presse-papiers : sélectionnez-la dans un autre programme et choisissez &quot;Copier&quot; (Ctrl+C). Choisissez ensuite à nouveau &quot;Nouvelle depuis le presse-papiers&quot;.</translation>
    </message>
    <message>
        <source>Das neue Bild konnte nicht angelegt werden.</source>
        <translation>Impossible de créer la nouvelle image.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>existiert bereits.</source>
        <translation>existe déjà.</translation>
    </message>
    <message>
        <source>Möchten Sie es ersetzen?</source>
        <translation>Voulez-vous la remplacer ?</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden:</source>
        <translation>Impossible d&apos;enregistrer l&apos;image :</translation>
    </message>
    <message>
        <source>Bild wurde gespeichert!</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>Bitte wählen Sie den Ordner, in welchen die Bilder gespeichert werden!</source>
        <translation>Veuillez choisir le dossier dans lequel les images seront enregistrées !</translation>
    </message>
    <message>
        <source>Datei speichern:</source>
        <translation>Enregistrement du fichier :</translation>
    </message>
    <message>
        <source>Diese Bilder konnten nicht gespeichert werden:</source>
        <translation>Ces images n&apos;ont pas pu être enregistrées :</translation>
    </message>
    <message>
        <source>Alle Bilder wurden gespeichert!</source>
        <translation>Toutes les images ont été enregistrées !</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barre de symboles</translation>
    </message>
    <message>
        <source>Zuletzt geöffnete Bilder</source>
        <translation>Images ouvertes récemment</translation>
    </message>
    <message>
        <source>Die Hilfedatei wurde nicht gefunden:</source>
        <translation>Le fichier d&apos;aide est introuvable :</translation>
    </message>
    <message>
        <source>Die Hilfedatei konnte nicht geöffnet werden:</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide :</translation>
    </message>
    <message>
        <source>Die Internetseite konnte nicht geöffnet werden.</source>
        <translation>Impossible d&apos;ouvrir la page web.</translation>
    </message>
    <message>
        <source>Die Fotoverwaltung konnte nicht gestartet werden:</source>
        <translation>Impossible de démarrer le gestionnaire de photos :</translation>
    </message>
    <message>
        <source>Sie müssen zuerst einem Bereich markieren! Ziehen Sie hierzu mit gedrückter Maustaste über das Bild!</source>
        <translation>Vous devez d&apos;abord marquer une zone ! Faites glisser la souris sur l&apos;image, bouton enfoncé !</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Augenfarbe aus!</source>
        <translation>Veuillez d&apos;abord choisir une couleur des yeux !</translation>
    </message>
    <message>
        <source>Diese Bilder wurden nicht gespeichert:</source>
        <translation>Ces images n&apos;ont pas été enregistrées :</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt; gezeigt wird, was sich davon lesen ließ.</source>
        <translation>Le fichier est endommagé ; ce qui a pu en être lu est affiché.</translation>
    </message>
    <message>
        <source>Eine Bilderserie kommt aus einem Ordner. Bitte ziehen Sie Bilder aus nur einem Ordner auf das Fenster.</source>
        <translation>Une série d&apos;images provient d&apos;un seul dossier. Veuillez faire glisser sur la fenêtre des images d&apos;un seul dossier.</translation>
    </message>
    <message>
        <source>Volle Auflösung: Einstellungen, „Bilder in voller Auflösung bearbeiten“.</source>
        <comment>reduction notice</comment>
        <translation>Pleine résolution : Paramètres, « Modifier les images en pleine résolution ».</translation>
    </message>
</context>
<context>
    <name>editor::TCropForm</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Markieren Sie den Bereich des Bildes, welchen Sie behalten wollen! Ziehen Sie dazu mit gedrückter Maustaste einen Rahmen über das Bild und klicken Sie danach auf die Schaltfläche &quot;Zuschneiden&quot;.</source>
        <translation>Marquez la partie de l&apos;image que vous voulez garder ! Tracez un cadre sur l&apos;image en maintenant le bouton de la souris enfoncé, puis cliquez sur le bouton &quot;Recadrer&quot;.</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>Format de l&apos;image</translation>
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
        <translation>Format 2 x 3 pouces</translation>
    </message>
    <message>
        <source>Format 4 x 6 inch</source>
        <translation>Format 4 x 6 pouces</translation>
    </message>
    <message>
        <source>Format 5 x 7 inch</source>
        <translation>Format 5 x 7 pouces</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>16/9</source>
        <translation>16/9</translation>
    </message>
    <message>
        <source>Frei Zuschneiden</source>
        <translation>Recadrage libre</translation>
    </message>
    <message>
        <source>Anderes Format</source>
        <translation>Autre format</translation>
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
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Optionen </source>
        <translation>Options </translation>
    </message>
    <message>
        <source>Hilfslinien</source>
        <translation>Lignes guides</translation>
    </message>
    <message>
        <source>Gitter Größe:</source>
        <translation>Taille des poignées :</translation>
    </message>
    <message>
        <source>Rotieren erlauben</source>
        <translation>Autoriser la rotation</translation>
    </message>
    <message>
        <source>Zuschneiden rückgängig</source>
        <translation>Annuler le recadrage</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige Zahl für das Seitenverhältnis ein!</source>
        <translation>Veuillez saisir un nombre valide pour les proportions !</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom : </translation>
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
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
<context>
    <name>editor::WorkingFileWrite</name>
    <message>
        <source>die Festplatte ist voll</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>nicht genug Arbeitsspeicher</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>Die Änderung konnte nicht in den Ordner %1 geschrieben werden (%2); sie ist nur im Arbeitsspeicher erhalten und wird erst gespeichert, wenn das Schreiben gelingt.</source>
        <translation>La modification n&apos;a pas pu être écrite dans le dossier %1 (%2) ; elle n&apos;est conservée qu&apos;en mémoire et ne sera enregistrée qu&apos;une fois l&apos;écriture réussie.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gedreht werden (%1).</source>
        <translation>L&apos;image n&apos;a pas pu être pivotée (%1).</translation>
    </message>
    <message>
        <source>Die Größe des Bildes konnte nicht verändert werden (%1).</source>
        <translation>La taille de l&apos;image n&apos;a pas pu être modifiée (%1).</translation>
    </message>
</context>
<context>
    <name>effects::TBildModulTQBEffects</name>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Höhere Belichtung</source>
        <translation>Exposition plus forte</translation>
    </message>
    <message>
        <source>Niedrigere Belichtung</source>
        <translation>Exposition plus faible</translation>
    </message>
    <message>
        <source>Softfilter</source>
        <translation>Filtre doux</translation>
    </message>
    <message>
        <source>Rotes Licht</source>
        <translation>Lumière rouge</translation>
    </message>
    <message>
        <source>Grünes Licht</source>
        <translation>Lumière verte</translation>
    </message>
    <message>
        <source>Blaues Licht</source>
        <translation>Lumière bleue</translation>
    </message>
    <message>
        <source>Farbfilter 2</source>
        <translation>Filtre de couleur 2</translation>
    </message>
    <message>
        <source>Farbfilter 1</source>
        <translation>Filtre de couleur 1</translation>
    </message>
    <message>
        <source>Drücken Sie einen Knopf mehrmals, um einen Effekt zu verstärken.</source>
        <translation>Appuyez plusieurs fois sur un bouton pour renforcer un effet.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Effektliste speichern</source>
        <translation>Enregistrer la liste d&apos;effets</translation>
    </message>
    <message>
        <source>Effektliste löschen</source>
        <translation>Supprimer la liste d&apos;effets</translation>
    </message>
    <message>
        <source>Effektliste anwenden</source>
        <translation>Appliquer la liste d&apos;effets</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/Questions/Assistance</translation>
    </message>
    <message>
        <source>Die Effektliste konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d&apos;enregistrer la liste d&apos;effets : %1</translation>
    </message>
</context>
<context>
    <name>effects::TColorBlendForm</name>
    <message>
        <source>Lichtreflexe</source>
        <translation>Reflets de lumière</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Reflektion Vorschau</source>
        <translation>Aperçu du reflet</translation>
    </message>
    <message>
        <source>Reflektion auswählen</source>
        <translation>Choisir un reflet</translation>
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
        <translation>Intensité</translation>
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
        <source>Rotation </source>
        <translation>Rotation </translation>
    </message>
    <message>
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERREUR : tout n&apos;a pas été installé ! Chemin : </translation>
    </message>
</context>
<context>
    <name>effects::TLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Schärfe / Weichzeichnen</source>
        <translation>Netteté / adoucir</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>Schärfer</source>
        <translation>Plus net</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/support</translation>
    </message>
    <message>
        <source>Rot: </source>
        <comment>IDS_0</comment>
        <translation>Rouge : </translation>
    </message>
    <message>
        <source>Blau: </source>
        <comment>IDS_1</comment>
        <translation>Bleu : </translation>
    </message>
    <message>
        <source>Grün: </source>
        <comment>IDS_2</comment>
        <translation>Vert : </translation>
    </message>
    <message>
        <source>Wert: </source>
        <comment>IDS_3</comment>
        <translation>Valeur : </translation>
    </message>
</context>
<context>
    <name>effects::TPresetEffectsForm</name>
    <message>
        <source>Preset Effekte</source>
        <translation>Effets prédéfinis</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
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
        <source>Diese Voreinstellung enthält keine Werte.</source>
        <translation>Ce préréglage ne contient aucune valeur.</translation>
    </message>
</context>
<context>
    <name>effects::TTQBLeadEffectsForm</name>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Airbrush</source>
        <translation>Aérographe</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Poster</source>
        <translation>Affiche</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Gravure sur cuivre</translation>
    </message>
    <message>
        <source>Füllmuster</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>Füllmuster auswählen</source>
        <translation>Choisir un motif de remplissage</translation>
    </message>
    <message>
        <source>Eigenes Füllmuster</source>
        <translation>Motif personnel</translation>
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
        <source>ERROR: Es wurden bei der Installation nicht alles mitgeliefert! Path: </source>
        <translation>ERREUR : tout n&apos;a pas été installé ! Chemin : </translation>
    </message>
</context>
<context>
    <name>expert::TAbsicherungAutoGeradeForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Redresser automatiquement</translation>
    </message>
    <message>
        <source>Wichtiger Hinweis</source>
        <translation>Remarque importante</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Automatisches gerade richten funktioniert NICHT für Häuser, Gebäude, Landschaften, Menschen etc.</source>
        <translation>Le redressement automatique ne fonctionne PAS pour les maisons, bâtiments, paysages, personnes, etc.</translation>
    </message>
    <message>
        <source>Landschaften, Menschen, Häuser und Gebäude haben nicht unbedingt waagerechte oder senkrechte Kanten. Dreidimensionale Objekte brauchen mehrere Schritte, um gerade gerichtet zu werden.</source>
        <translation>Les paysages, les personnes, les maisons et les bâtiments n&apos;ont pas forcément de bords horizontaux ou verticaux. Les objets en trois dimensions demandent plusieurs étapes pour être redressés.</translation>
    </message>
    <message>
        <source>Es ist technisch unmöglich, solche Bilder automatisch gerade zu richten. Diese Funktion beherrscht weltweit kein Programm - siehe Abhandlungen im Internet.</source>
        <translation>Il est techniquement impossible de redresser automatiquement de telles images. Aucun programme au monde n&apos;en est capable - voir les articles sur Internet.</translation>
    </message>
    <message>
        <source>Automatisches Geraderichten dient zum gerade richten von Bildern, welche eine horizontale oder vertikale Kante haben! Zum Beispiel eingescannte Dokumente, Bücher, fotografierte rechteckige Objekte wie Gemälde oder Aufnahmen vom Horizont am Meer.</source>
        <translation>Le redressement automatique sert aux images qui ont un bord horizontal ou vertical ! Par exemple des documents numérisés, des livres, des objets rectangulaires photographiés comme des tableaux ou des prises de vue de l&apos;horizon en mer.</translation>
    </message>
    <message>
        <source>Für alle anderen Bilder verwenden Sie bitte die Funktion &quot;Bild frei drehen&quot; und schneiden das Bild danach zu.</source>
        <translation>Pour toutes les autres images, utilisez la fonction &quot;Rotation libre&quot; puis recadrez l&apos;image.</translation>
    </message>
    <message>
        <source>Ich habe das verstanden!</source>
        <translation>J&apos;ai compris !</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>expert::TAutoGeraderichtenForm</name>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Redresser automatiquement</translation>
    </message>
    <message>
        <source>Wählen Sie mit gedrückter Maustaste den Bereich aus, welcher die gerade Kante enthält!</source>
        <translation>Maintenez le bouton de la souris enfoncé et sélectionnez la zone qui contient le bord droit !</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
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
        <source>Das Bild konnte nicht gedreht werden.</source>
        <translation>L&apos;image n&apos;a pas pu être tournée.</translation>
    </message>
    <message>
        <source>Rotation in Grad: </source>
        <comment>IDS_1</comment>
        <translation>Rotation en degrés : </translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>expert::TCloneBrushForm</name>
    <message>
        <source>Kopierstempel</source>
        <translation>Tampon de duplication</translation>
    </message>
    <message>
        <source>1. Klicken Sie ins Bild, um  die Kopier-Quelle auszuwählen</source>
        <translation>1. Cliquez dans l&apos;image pour choisir la source de la copie</translation>
    </message>
    <message>
        <source>2. Klicken Sie an einer anderer Stelle ins Bild um das Kopieren starten</source>
        <translation>2. Cliquez à un autre endroit de l&apos;image pour commencer la copie</translation>
    </message>
    <message>
        <source>Aktuelles Kopieren beenden</source>
        <translation>Terminer la copie en cours</translation>
    </message>
    <message>
        <source>Stempel Form</source>
        <translation>Forme du tampon</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bord doux du pinceau</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Défaire</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>expert::TEffektpinselForm</name>
    <message>
        <source>Effektpinsel</source>
        <translation>Pinceau d&apos;effets</translation>
    </message>
    <message>
        <source>Effekt</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Mehr Farbe</source>
        <translation>Plus de couleur</translation>
    </message>
    <message>
        <source>Weniger Farbe</source>
        <translation>Moins de couleur</translation>
    </message>
    <message>
        <source>Einfärben</source>
        <translation>Teinter</translation>
    </message>
    <message>
        <source>Farbe zum Einfärben</source>
        <translation>Couleur de teinte</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forme du pinceau</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bord doux du pinceau</translation>
    </message>
    <message>
        <source>Effektstärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>Anpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Défaire</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>expert::TExpertFunctionsForm</name>
    <message>
        <source>Auswahl-Intensität</source>
        <translation>Intensité de la sélection</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Masken Effekte</source>
        <comment>IDS_0</comment>
        <translation>Effets de masque</translation>
    </message>
    <message>
        <source>Radial Effekte</source>
        <comment>IDS_1</comment>
        <translation>Effets radiaux</translation>
    </message>
    <message>
        <source>Rechteck-Auswahl: Ziehen Sie mit gedrückter Maustaste ein Rechteck auf</source>
        <comment>IDS_18</comment>
        <translation>Sélection rectangulaire : tracez un rectangle en maintenant le bouton de la souris enfoncé</translation>
    </message>
    <message>
        <source>Ellipse-Auswahl: Ziehen Sie mit gedrückter Maustaste eine Ellipse auf</source>
        <comment>IDS_14</comment>
        <translation>Sélection elliptique : tracez une ellipse en maintenant le bouton de la souris enfoncé</translation>
    </message>
    <message>
        <source>Freihand-Auswahl: Zeichnen Sie mit gedrückter Maustaste einen Umriss</source>
        <comment>IDS_16</comment>
        <translation>Sélection à main levée : dessinez un contour en maintenant le bouton de la souris enfoncé</translation>
    </message>
    <message>
        <source>Zauberstab: Klicken Sie in einen Bereich ähnlicher Farbe</source>
        <comment>IDS_20</comment>
        <translation>Baguette magique : cliquez dans une zone de couleur semblable</translation>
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
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Zauberstab</source>
        <translation>Baguette magique</translation>
    </message>
    <message>
        <source>Maske</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Bord adouci</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Auswahl entfernen</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Effekte</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>N/B</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Füllfarbe</source>
        <translation>Couleur de remplissage</translation>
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
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Mehr Effekte</source>
        <translation>Plus d&apos;effets</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen</source>
        <translation>Copier &amp;&amp; coller</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Verschieben/Größe ändern</source>
        <translation>Déplacer/redimensionner</translation>
    </message>
    <message>
        <source>Rotieren</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Objekt löschen</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>In ein neues Bild</source>
        <translation>Dans une nouvelle image</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>SW-Invertiert</source>
        <translation>N/B inversé</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Rechenschritte (Normal = 5)</source>
        <comment>IDS_5</comment>
        <translation>Étapes de calcul (normal = 5)</translation>
    </message>
    <message>
        <source>Deckkraft (Normal = 128)</source>
        <comment>IDS_6</comment>
        <translation>Opacité (normal = 128)</translation>
    </message>
    <message>
        <source>Stärke (Normal = &quot;X&quot;)</source>
        <comment>IDS_7</comment>
        <translation>Force (normal = &quot;X&quot;)</translation>
    </message>
    <message>
        <source>Radiale Effekte / Fokussierte Effekte sind sehr rechenintensiv und können je nach Größe des Bildes einige Minuten dauern!</source>
        <translation>Les effets radiaux / focalisés demandent beaucoup de calcul et peuvent durer quelques minutes selon la taille de l&apos;image !</translation>
    </message>
    <message>
        <source>Fokus berechnen</source>
        <translation>Calculer le focus</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Défaire</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Objekte verschieben / Größe ändern</source>
        <translation>Déplacer / redimensionner les objets</translation>
    </message>
    <message>
        <source>Modus</source>
        <comment>IDS_8</comment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <comment>IDS_9</comment>
        <translation>Aucune sélection (masque) dessinée ! Dessinez d&apos;abord un masque !</translation>
    </message>
    <message>
        <source>Zeichnen Sie zuerst eine Auswahl (Maske) für diesen Effekt!</source>
        <comment>IDS_10</comment>
        <translation>Dessinez d&apos;abord une sélection (masque) pour cet effet !</translation>
    </message>
    <message>
        <source>Zeichnen Sie eine neue Auswahl (Maske) für Kopieren &amp;&amp; Einfügen!</source>
        <comment>IDS_11</comment>
        <translation>Dessinez une nouvelle sélection (masque) pour copier &amp;&amp; coller !</translation>
    </message>
    <message>
        <source>Neues Objekt wurde bereits eingefügt! Verschieben, vergrößern oder verkleinern Sie das Objekt jetzt!</source>
        <comment>IDS_28</comment>
        <translation>Le nouvel objet a été inséré ! Déplacez, agrandissez ou réduisez maintenant l&apos;objet !</translation>
    </message>
    <message>
        <source>Objekt </source>
        <comment>IDS_54</comment>
        <translation>Objet </translation>
    </message>
    <message>
        <source>Wählen Sie zuerst ein Objekt aus, das gelöscht werden soll.</source>
        <comment>IDS_27</comment>
        <translation>Choisissez d&apos;abord un objet à supprimer.</translation>
    </message>
    <message>
        <source>Hintergrund wurde ausgewählt!</source>
        <comment>IDS_78</comment>
        <translation>L&apos;arrière-plan a été sélectionné !</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Schritt</source>
        <comment>IDS_31</comment>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_DrawForm</name>
    <message>
        <source>Objekt zum Kopieren freistellen</source>
        <translation>Détourer l&apos;objet à copier</translation>
    </message>
    <message>
        <source>1. Objekt ausschneiden</source>
        <translation>1. Découper l&apos;objet</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus großzügig ein Rechteck um das Objekt.</source>
        <translation>Tracez avec la souris un rectangle généreux autour de l&apos;objet.</translation>
    </message>
    <message>
        <source>Objekt ausschneiden</source>
        <translation>Découper l&apos;objet</translation>
    </message>
    <message>
        <source>Schritt nicht nötig</source>
        <translation>Étape inutile</translation>
    </message>
    <message>
        <source>2. Farbe zum Freistellen</source>
        <translation>2. Couleur de détourage</translation>
    </message>
    <message>
        <source>Wählen Sie eine Farbe, die im Objekt nicht vorkommt.</source>
        <translation>Choisissez une couleur absente de l&apos;objet.</translation>
    </message>
    <message>
        <source>3. Pinsel zum Freistellen</source>
        <translation>3. Pinceau de détourage</translation>
    </message>
    <message>
        <source>Malen Sie den ganzen Hintergrund um das Objekt mit der Farbe aus.</source>
        <translation>Peignez avec la couleur tout le fond autour de l&apos;objet.</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte klicken Sie auf einen Farbe!</source>
        <translation>Veuillez cliquer sur une couleur !</translation>
    </message>
    <message>
        <source>Keine Auswahl (Maske) gezeichnet! Zeichnen Sie zuerst eine Maske!</source>
        <translation>Aucune sélection (masque) tracée ! Tracez d&apos;abord un masque !</translation>
    </message>
    <message>
        <source>Kopieren &amp; Einfügen - Profi-Methode</source>
        <translation>Copier-coller - Méthode professionnelle</translation>
    </message>
</context>
<context>
    <name>expert::TFreistellen_PasteForm</name>
    <message>
        <source>Objekt einfügen</source>
        <translation>Insérer l&apos;objet</translation>
    </message>
    <message>
        <source>Beispiele</source>
        <translation>Exemples</translation>
    </message>
    <message>
        <source>Hintergründe</source>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Objekte</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Eigenen Hintergrund laden</source>
        <translation>Charger son propre arrière-plan</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich das alte Objekt durch dieses ersetzen?</source>
        <translation>Voulez-vous vraiment remplacer l&apos;ancien objet par celui-ci ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Transparente Farbe:</source>
        <translation>Couleur transparente :</translation>
    </message>
    <message>
        <source>Klicke auf Hintergrund</source>
        <translation>Cliquer sur l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Wähle Bereich des Hintergrunds</source>
        <translation>Sélectionner une zone de l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Objekt verschieben/skalieren</source>
        <translation>Déplacer/redimensionner l&apos;objet</translation>
    </message>
    <message>
        <source>Objekt drehen</source>
        <translation>Faire pivoter l&apos;objet</translation>
    </message>
    <message>
        <source>Weicher Rand</source>
        <translation>Bord adouci</translation>
    </message>
    <message>
        <source>Rauschen entfernen</source>
        <translation>Supprimer le bruit</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Farbton anpassen</source>
        <translation>Ajuster la teinte</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zurück zum Freistellen</source>
        <translation>Retour au détourage</translation>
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
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Bilder (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</source>
        <translation>Images (*.jpg *.jpeg *.bmp *.png *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Wollen Sie das freigestellte Objekt auch speichern?</source>
        <translation>Voulez-vous aussi enregistrer l&apos;objet détouré ?</translation>
    </message>
    <message>
        <source>Das Objekt konnte nicht gespeichert werden.</source>
        <translation>L&apos;objet n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Teile vom Objekte, welche über das Bild hinausstehen, abschneiden? (Bei Rahmen, die bewusst größer als das Bild sein sollen,  bitte &quot;Nein&quot; wählen)</source>
        <translation>Couper les parties de l&apos;objet qui dépassent de l&apos;image ? (Pour les cadres volontairement plus grands que l&apos;image, choisissez « Non »)</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>expert::THistogrammForm</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Auswahl (Maske)</source>
        <translation>Sélection (masque)</translation>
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
        <translation>Main levée</translation>
    </message>
    <message>
        <source>Rechteckauswahlwerkzeug: Wählen Sie eine rechteckige Bereich aus</source>
        <translation>Outil de sélection rectangulaire : sélectionnez une zone rectangulaire</translation>
    </message>
    <message>
        <source>Ellipse-Auswahlwerkzeug: Wählen Sie einen elliptischen Bereich aus</source>
        <translation>Outil de sélection elliptique : sélectionnez une zone elliptique</translation>
    </message>
    <message>
        <source>Freihand-Auswahlwerkzeug: Wählen Sie einen freien Bereich</source>
        <translation>Outil de sélection à main levée : sélectionnez une zone libre</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Werte anzeigen</source>
        <translation>Afficher les valeurs</translation>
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
        <translation>Plus d&apos;effets</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>expert::TRadialStretchForm</name>
    <message>
        <source>Radialdehnung</source>
        <translation>Étirement radial</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>R=G=B</source>
        <translation>R=G=B</translation>
    </message>
    <message>
        <source>&quot;d&quot; ist automatisch</source>
        <translation>&quot;d&quot; est automatique</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Demo-Bild laden</source>
        <translation>Charger l&apos;image de démonstration</translation>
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
        <source>Das Bild konnte nicht gelesen werden.</source>
        <translation>L&apos;image n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Das Demo-Bild wurde nicht gefunden: %1</source>
        <translation>L&apos;image de démonstration est introuvable : %1</translation>
    </message>
    <message>
        <source>Das Ergebnis konnte nicht gespeichert werden.</source>
        <translation>Le résultat n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>expert::TSeletctExpertEffectsForm</name>
    <message>
        <source>Experten Funktionen</source>
        <translation>Fonctions expert</translation>
    </message>
    <message>
        <source>Masken Effekte / Kopieren &amp;&amp; Einfügen</source>
        <translation>Effets de masque / copier &amp;&amp; coller</translation>
    </message>
    <message>
        <source>Kopieren &amp;&amp; Einfügen - Profi-Methode</source>
        <translation>Copier &amp;&amp; coller - méthode professionnelle</translation>
    </message>
    <message>
        <source>Kopierstempel</source>
        <translation>Tampon de duplication</translation>
    </message>
    <message>
        <source>Effektpinsel</source>
        <translation>Pinceau d&apos;effets</translation>
    </message>
    <message>
        <source>Radiale- / Fokussierte-Effekte</source>
        <translation>Effets radiaux / focalisés</translation>
    </message>
    <message>
        <source>Radialdehnung</source>
        <translation>Étirement radial</translation>
    </message>
    <message>
        <source>Automatisch gerade richten</source>
        <translation>Redresser automatiquement</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>- Kopieren &amp; Einfügen mit Masken
- Effekte mit Masken
- Color Splash
- Weitere Experten-Effekte</source>
        <translation>- Copier-coller avec masques
- Effets avec masques
- Color Splash
- Autres effets expert</translation>
    </message>
    <message>
        <source>- Objekte exakt freistellen
- In andere Bilder einfügen
- Kanten glätten
- Schatten und Transparenz</source>
        <translation>- Détourer les objets avec précision
- Coller dans d&apos;autres images
- Lisser les bords
- Ombre et transparence</translation>
    </message>
    <message>
        <source>- Bildteile kopieren
- Störende Objekte entfernen
- Hautunreinheiten retuschieren
- Pinselgröße wählbar</source>
        <translation>- Copier des parties de l&apos;image
- Supprimer les objets gênants
- Retoucher les imperfections de la peau
- Taille du pinceau réglable</translation>
    </message>
    <message>
        <source>- Effekte mit dem Pinsel malen
- Weichzeichnen, Schärfen
- Farbe und Helligkeit
- Pinselgröße wählbar</source>
        <translation>- Peindre des effets au pinceau
- Flou, netteté
- Couleur et luminosité
- Taille du pinceau réglable</translation>
    </message>
    <message>
        <source>- Fokus auf einen Bereich
- Vignette und Weichzeichnen
- Schwarz-Weiß um das Motiv
- Farbeffekte nach außen</source>
        <translation>- Mise au point sur une zone
- Vignette et flou
- Noir et blanc autour du sujet
- Effets de couleur vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>- Fischaugen-Effekt hinzufügen
- Verzeichnung korrigieren
- Farbsäume entfernen
- Vorschau beim Einstellen</source>
        <translation>- Ajouter un effet fisheye
- Corriger la distorsion
- Supprimer les franges colorées
- Aperçu pendant le réglage</translation>
    </message>
    <message>
        <source>- Gekippte Bilder gerade richten
- Eingescannte Dokumente
- Horizont am Meer
- Ränder werden abgeschnitten</source>
        <translation>- Redresser les images inclinées
- Documents numérisés
- Horizon en mer
- Les bords sont rognés</translation>
    </message>
    <message>
        <source>- Grau, Rot, Grün, Blau, Farbton
- Für das ganze Bild
- Oder für eine Auswahl
- Werte als Liste</source>
        <translation>- Gris, rouge, vert, bleu, teinte
- Pour toute l&apos;image
- Ou pour une sélection
- Valeurs sous forme de liste</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>expert::TShowValuesForm</name>
    <message>
        <source>Histogramm-Werte</source>
        <translation>Valeurs de l&apos;histogramme</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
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
        <translation>Dessiner - Retoucher - Aérographe</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Pinselfarbe</source>
        <translation>Couleur du pinceau</translation>
    </message>
    <message>
        <source>Farbe aus Bild ermitteln</source>
        <translation>Prélever la couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>Klicken Sie nun mit der Maus auf die gewünschte Farbe im Bild!</source>
        <translation>Cliquez maintenant sur la couleur souhaitée dans l&apos;image !</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Weicher Pinselrand</source>
        <translation>Bord doux du pinceau</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Pinselform</source>
        <translation>Forme du pinceau</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Rund (weich)</source>
        <translation>Rond (doux)</translation>
    </message>
    <message>
        <source>Quadratisch (weich)</source>
        <translation>Carré (doux)</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgänig</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>manual::TBildModulZudEffects</name>
    <message>
        <source>Helligkeit - Kontrast - Farbe</source>
        <translation>Luminosité - Contraste - Couleur</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Manuelle Effekte</source>
        <translation>Effets manuels</translation>
    </message>
    <message>
        <source>Bewegen Sie den Regler, um den Effekt anzuzeigen!</source>
        <translation>Déplacez le curseur pour afficher l&apos;effet !</translation>
    </message>
    <message>
        <source>Effektstärke weniger/mehr</source>
        <translation>Intensité de l&apos;effet moins/plus</translation>
    </message>
    <message>
        <source>Effektwert</source>
        <translation>Valeur de l&apos;effet</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung</source>
        <translation>Amélioration automatique de l&apos;image</translation>
    </message>
    <message>
        <source>Automatische Bildverbesserung wurde ausgeführt! Bitte drücken Sie die OK-Taste wenn Sie mit dem Ergebnis einverstanden sind!</source>
        <translation>L&apos;amélioration automatique de l&apos;image a été effectuée ! Appuyez sur OK si le résultat vous convient !</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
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
        <source>Kontakt/Fragen/Support</source>
        <translation>Contact/questions/assistance</translation>
    </message>
    <message>
        <source>Helligkeit: </source>
        <comment>IDS_0</comment>
        <translation>Luminosité : </translation>
    </message>
    <message>
        <source>Farbe: </source>
        <comment>IDS_1</comment>
        <translation>Couleur : </translation>
    </message>
    <message>
        <source>Kontrast: </source>
        <comment>IDS_2</comment>
        <translation>Contraste : </translation>
    </message>
</context>
<context>
    <name>manual::TMorphForm</name>
    <message>
        <source>Bild verformen - Morphing</source>
        <translation>Déformer l&apos;image - Morphing</translation>
    </message>
    <message>
        <source>Formwerkzeug</source>
        <translation>Outil de forme</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Déformer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Blume</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Cadence :</translation>
    </message>
    <message>
        <source>Effektstärke:</source>
        <translation>Intensité de l&apos;effet :</translation>
    </message>
    <message>
        <source>Pinselfeder:</source>
        <translation>Adoucissement du pinceau :</translation>
    </message>
    <message>
        <source>Pinseldruck:</source>
        <translation>Pression du pinceau :</translation>
    </message>
    <message>
        <source>Pinsel-Pinch:</source>
        <translation>Pincement du pinceau :</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Taille du pinceau :</translation>
    </message>
    <message>
        <source>Pinsel Maske:</source>
        <translation>Masque du pinceau :</translation>
    </message>
    <message>
        <source>Einpassen</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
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
        <source>Parameter:</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Blütenzahl</source>
        <translation>Nombre de pétales</translation>
    </message>
</context>
<context>
    <name>print::TPrintModulForm</name>
    <message>
        <source>Klicken Sie auf ein Bild und anschließend in das Feld unter dem Wort &quot;Text&quot;. Hier können Sie Text zum jeweiligen Bild eingeben!</source>
        <translation>Cliquez sur une image puis dans le champ sous le mot « Texte ». Vous pouvez y saisir un texte pour cette image !</translation>
    </message>
    <message>
        <source>Hintergrundbild</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimer un album photo</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Envoyer des images par e-mail</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Alle markieren</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Alle unmarkieren</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Bild nach oben verschieben</source>
        <translation>Monter l&apos;image</translation>
    </message>
    <message>
        <source>Bild nach unten verschieben</source>
        <translation>Descendre l&apos;image</translation>
    </message>
    <message>
        <source>Texte eingeben</source>
        <translation>Saisir les textes</translation>
    </message>
    <message>
        <source>Druckmodus</source>
        <translation>Mode d&apos;impression</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Übersicht (Thumbnails)</source>
        <translation>Aperçu (miniatures)</translation>
    </message>
    <message>
        <source>Fotocards</source>
        <translation>Cartes photo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Andere Größe</source>
        <translation>Autre taille</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Largeur (pouces)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Largeur (cm)</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Bilder zentrieren</source>
        <translation>Centrer les images</translation>
    </message>
    <message>
        <source>Dateinamen drucken</source>
        <translation>Imprimer les noms de fichier</translation>
    </message>
    <message>
        <source>Texte drucken</source>
        <translation>Imprimer les textes</translation>
    </message>
    <message>
        <source>Fußzeile drucken</source>
        <translation>Imprimer le pied de page</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Album photo</translation>
    </message>
    <message>
        <source>Titel des Fotoalbums</source>
        <translation>Titre de l&apos;album</translation>
    </message>
    <message>
        <source>Farbe des Titels</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Farbe der Texte</source>
        <translation>Couleur des textes</translation>
    </message>
    <message>
        <source>Schrift des Titels</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Schrift der Texte</source>
        <translation>Police des textes</translation>
    </message>
    <message>
        <source>Kein Hintergrund</source>
        <translation>Pas de fond</translation>
    </message>
    <message>
        <source>Schatten und Rahmen</source>
        <translation>Ombre et cadre</translation>
    </message>
    <message>
        <source>E-Mail Adresse des Empfängers</source>
        <translation>Adresse e-mail du destinataire</translation>
    </message>
    <message>
        <source>Groß (600 Pixel)</source>
        <translation>Grande (600 pixels)</translation>
    </message>
    <message>
        <source>Mittel (400 Pixel)</source>
        <translation>Moyenne (400 pixels)</translation>
    </message>
    <message>
        <source>Klein (150 Pixel)</source>
        <translation>Petite (150 pixels)</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>E-Mail versenden</source>
        <translation>Envoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Vorschau / Drucken</source>
        <translation>Aperçu / Imprimer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bitte zuerst ein Bild zum Verschieben auswählen!</source>
        <translation>Veuillez d&apos;abord choisir une image à déplacer !</translation>
    </message>
    <message>
        <source>Bitte markieren Sie zuerst die Bilder, die gedruckt werden sollen!</source>
        <translation>Veuillez d&apos;abord cocher les images à imprimer !</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Breite als Zahl ein!</source>
        <translation>Veuillez saisir la largeur sous forme de nombre !</translation>
    </message>
    <message>
        <source>Es ist eventuell kein Standard PDF Programm installiert auf diesem Windows!</source>
        <translation>Il se peut qu&apos;aucun programme PDF par défaut ne soit installé sur ce Windows !</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine gültige E-Mail Adresse für den Empfänger ein!</source>
        <translation>Veuillez saisir une adresse e-mail valide pour le destinataire !</translation>
    </message>
    <message>
        <source>Die E-Mail konnte nicht an das E-Mail Programm übergeben werden.</source>
        <translation>L&apos;e-mail n&apos;a pas pu être transmis au programme de messagerie.</translation>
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
        <translation>Que souhaitez-vous imprimer ?</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Was Ihr Drucker kann</source>
        <translation>Ce que sait faire votre imprimante</translation>
    </message>
    <message>
        <source>Bilder drucken</source>
        <translation>Imprimer des images</translation>
    </message>
    <message>
        <source>Report (Mehrseitig)</source>
        <translation>Rapport (plusieurs pages)</translation>
    </message>
    <message>
        <source>Fotoalbum drucken</source>
        <translation>Imprimer un album photo</translation>
    </message>
    <message>
        <source>Poster / Starschnitt drucken</source>
        <translation>Imprimer un poster / poster géant</translation>
    </message>
    <message>
        <source>Poster (Mehrseitig)</source>
        <translation>Poster (plusieurs pages)</translation>
    </message>
    <message>
        <source>Bilder per E-Mail versenden</source>
        <translation>Envoyer des images par e-mail</translation>
    </message>
    <message>
        <source>Mit dem E-Mail Programm</source>
        <translation>Avec le programme de messagerie</translation>
    </message>
    <message>
        <source>Kalender drucken</source>
        <translation>Imprimer un calendrier</translation>
    </message>
    <message>
        <source>Kalender mit eigenen Fotos</source>
        <translation>Calendrier avec vos propres photos</translation>
    </message>
</context>
<context>
    <name>print::TSelect_Programm_or_PDF_Form</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Empfohlen (Standard Druckfunktion)</source>
        <translation>Recommandé (impression standard)</translation>
    </message>
    <message>
        <source>Alternativ (Druck mit PDF)</source>
        <translation>Alternative (impression avec PDF)</translation>
    </message>
    <message>
        <source>Druck als PDF exportieren</source>
        <translation>Exporter l&apos;impression en PDF</translation>
    </message>
    <message>
        <source>Druck mit Korvani</source>
        <translation>Imprimer avec Korvani</translation>
    </message>
    <message>
        <source>Druck mit PDF</source>
        <translation>Imprimer avec PDF</translation>
    </message>
    <message>
        <source>PDF Export</source>
        <translation>Export PDF</translation>
    </message>
</context>
<context>
    <name>print::TStarschnittForm</name>
    <message>
        <source>Starschnitt / Poster drucken</source>
        <translation>Imprimer le poster</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Breite in Inch</source>
        <translation>Largeur (pouces)</translation>
    </message>
    <message>
        <source>Breite in cm</source>
        <translation>Largeur (cm)</translation>
    </message>
    <message>
        <source>Höhe in Inch</source>
        <translation>Hauteur (pouces)</translation>
    </message>
    <message>
        <source>Höhe in cm</source>
        <translation>Hauteur (cm)</translation>
    </message>
    <message>
        <source>Anzahl Seiten</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Das Bild ist  zu klein! Bitte wählen Sie ein Bild, welches mindestens 640 x 480 Pixel groß ist</source>
        <comment>IDS_0</comment>
        <translation>L&apos;image est trop petite ! Veuillez choisir une image d&apos;au moins 640 x 480 pixels</translation>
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
        <translation>Ajuster</translation>
    </message>
</context>
</TS>
