<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few alarm texts in French, for the tests of the start-up filling of the
     alarm text slots. Two entries stand in the other context than the one
     their record is looked up in, and must not reach it. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane::CCorvaApplication</name>
    <message>
        <source>Similarity</source>
        <translation>Similarité</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Marche arrière</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Marche avant</translation>
    </message>
    <message>
        <source>degreeC</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>SUV/MPV</source>
        <translation>Monospace</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>Area Alarm</source>
        <translation>Alarme de zone</translation>
    </message>
    <message>
        <source>Resolution changed</source>
        <translation>Résolution modifiée</translation>
    </message>
    <message>
        <source>Smoke Alarm</source>
        <translation>Alarme fumée</translation>
    </message>
    <message>
        <source>Instant Alarm</source>
        <translation>Alarme immédiate (mauvais contexte)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Fire Alarm</source>
        <translation>Alarme incendie</translation>
    </message>
    <message>
        <source>Wireless Siren Connected</source>
        <translation>Sirène sans fil connectée</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Carte (mauvais contexte)</translation>
    </message>
</context>
</TS>
