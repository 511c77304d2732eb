<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AnnouncementText</name>
    <message>
        <source>менее %1</source>
        <translation>less than %1</translation>
    </message>
    <message>
        <source>более %1</source>
        <translation>more than %1</translation>
    </message>
    <message>
        <source>примерно %1</source>
        <translation>about %1</translation>
    </message>
    <message numerus="yes">
        <source>Первое место делят %n альтернатив, у каждой %1.</source>
        <translation>
            <numerusform>%n alternative shares first place, %1.</numerusform>
            <numerusform>%n alternatives share first place, %1 each.</numerusform>
        </translation>
    </message>
    <message>
        <source>Устойчивость %1.</source>
        <translation>Robustness: %1.</translation>
    </message>
    <message>
        <source>Лучший выбор: «%1», %2.</source>
        <translation>Best choice: “%1”, %2.</translation>
    </message>
</context>
<context>
    <name>vorsinta::TApplication</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Not enough memory</translation>
    </message>
</context>
</TS>
