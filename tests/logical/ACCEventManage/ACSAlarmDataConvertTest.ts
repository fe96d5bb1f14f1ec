<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few access-control event names in French, installed after the event
     dictionary is built: the dictionary must keep its English texts. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>CACSAlarmDataConvert</name>
    <message>
        <source>Door Event</source>
        <translation>Événement de porte</translation>
    </message>
    <message>
        <source>Reset Watchdog </source>
        <translation>Réinitialiser le chien de garde</translation>
    </message>
    <message>
        <source>Open Door Timed Out</source>
        <translation>Délai d&apos;ouverture de porte dépassé</translation>
    </message>
</context>
</TS>
