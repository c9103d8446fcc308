<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>forms::MainWindow</name>
    <message numerus="yes">
        <source>%n Files Found Within The Folder</source>
        <translation>
            <numerusform>%n Files Found Within The Folder</numerusform>
            <numerusform>%n Files Found Within The Folder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loaded %1: %n file(s)</source>
        <translation>
            <numerusform>Loaded %1: %n file</numerusform>
            <numerusform>Loaded %1: %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>forms::RetryWindow</name>
    <message numerus="yes">
        <source>%n file(s) removed.</source>
        <translation>
            <numerusform>%n file removed.</numerusform>
            <numerusform>%n files removed.</numerusform>
        </translation>
    </message>
</context>
</TS>
