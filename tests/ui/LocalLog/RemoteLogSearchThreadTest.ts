<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The device-log rows' own words in French, for the test that they follow the translation. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane::CRemoteLogSearchThread</name>
    <message>
        <source>Local</source>
        <translation>Local (appareil)</translation>
    </message>
    <message>
        <source>IP Channel</source>
        <translation>Canal IP</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Entrée d'alarme</translation>
    </message>
    <message>
        <source>Port</source>
        <translation> port</translation>
    </message>
</context>
<context>
    <name>Corvane::CAlarmHostRemoteLogSearchThread</name>
    <message>
        <source>Local</source>
        <translation>Centrale</translation>
    </message>
</context>
</TS>
