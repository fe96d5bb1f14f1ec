<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The log page's names in French, for the test that they follow the translation. -->
<TS version="2.1" language="fr_FR">
<context>
    <name>Corvane::CLogSearchInterface</name>
    <message>
        <source>Log Search</source>
        <translation>Recherche de journaux</translation>
    </message>
</context>
</TS>
