<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A record tool tip in French, for the test of the state bar's translation
     context; the entry in the other context must not reach the bar. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>CStreamPlayStateBar</name>
    <message>
        <source>Schedule Record</source>
        <translation>Enregistrement programmé</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Event Record</source>
        <translation>Enregistrement d'événement (mauvais contexte)</translation>
    </message>
</context>
</TS>
