<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>AnnouncementText</name>
    <message numerus="yes">
        <source>Первое место делят %n альтернатив, у каждой %1.</source>
        <translation>
            <numerusform>Первое место делят %n альтернатива, у каждой %1.</numerusform>
            <numerusform>Первое место делят %n альтернативы, у каждой %1.</numerusform>
            <numerusform>Первое место делят %n альтернатив, у каждой %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message numerus="yes">
        <source>по %n случайным соседним матрицам</source>
        <translation>
            <numerusform>по %n случайной соседней матрице</numerusform>
            <numerusform>по %n случайным соседним матрицам</numerusform>
            <numerusform>по %n случайным соседним матрицам</numerusform>
        </translation>
    </message>
</context>
</TS>
