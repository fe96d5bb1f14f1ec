<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Live-view menu texts in French, for the test of the menu's translation
     context; the entry in the other context must not reach the menu. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>CLiveViewMenuMgr</name>
    <message>
        <source>Stop Preview</source>
        <translation>Arrêter l'aperçu</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Démarrer l'aperçu</translation>
    </message>
    <message>
        <source>3min</source>
        <translation>3 min</translation>
    </message>
    <message>
        <source>Other Snapshot</source>
        <translation>Autre capture</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Snapshot</source>
        <translation>Capture (mauvais contexte)</translation>
    </message>
</context>
</TS>
