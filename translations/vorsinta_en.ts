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
    <name>Report</name>
    <message>
        <source>Поэтому в отчёте нет разделов «Почему», «Что изменит выбор», «Устойчивость» и «Замечания».</source>
        <translation>The report therefore has no sections “Why”, “What would change the choice”, “Robustness” and “Notes”.</translation>
    </message>
    <message>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Что изменит выбор</source>
        <translation>What would change the choice</translation>
    </message>
    <message>
        <source>Устойчивость</source>
        <translation>Robustness</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>Точный балл K</source>
        <translation>Exact score K</translation>
    </message>
    <message>
        <source>Устойчивость (каждая оценка ±1)</source>
        <translation>Robustness (each rank ±1)</translation>
    </message>
    <message>
        <source>Доля соседних матриц, %</source>
        <translation>Share of neighboring matrices, %</translation>
    </message>
    <message>
        <source>Тот же лучший выбор</source>
        <translation>Same best choice</translation>
    </message>
    <message>
        <source>Первое место поровну</source>
        <translation>Tie for first place</translation>
    </message>
    <message>
        <source>Другой лучший выбор</source>
        <translation>Different best choice</translation>
    </message>
    <message>
        <source>Подсчёт</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source>точный</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>Наименьшее изменение</source>
        <translation>Smallest change</translation>
    </message>
    <message>
        <source>Шагов</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>До другого лучшего выбора</source>
        <translation>To a different best choice</translation>
    </message>
    <message>
        <source>До равенства на первом месте</source>
        <translation>To a tie for first place</translation>
    </message>
    <message>
        <source>Альтернатива или важность</source>
        <translation>Alternative or importance</translation>
    </message>
    <message>
        <source>Оценка была</source>
        <translation>Rank before</translation>
    </message>
    <message>
        <source>Оценка стала</source>
        <translation>Rank after</translation>
    </message>
    <message>
        <source>Лучший выбор после изменения</source>
        <translation>Best choice after the change</translation>
    </message>
    <message numerus="yes">
        <source>по %n случайным соседним матрицам</source>
        <translation>
            <numerusform>from %n random neighboring matrix</numerusform>
            <numerusform>from %n random neighboring matrices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportFormat</name>
    <message>
        <source>Отчёт сохраняется в файл с расширением .pdf, .html или .csv, а не «%1».</source>
        <translation>A report is saved as a .pdf, .html or .csv file, not as “%1”.</translation>
    </message>
</context>
<context>
    <name>ReportHtml</name>
    <message>
        <source>Доли альтернатив</source>
        <translation>Shares of the alternatives</translation>
    </message>
    <message>
        <source>ru</source>
        <comment>the language code of the report&apos;s web page</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>ReportLabel</name>
    <message>
        <source>Ворсинта — отчёт о выборе</source>
        <translation>Vorsinta — decision report</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Составлен</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Матрица сравнения</source>
        <translation>Comparison matrix</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Критерий</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Важность</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Альтернатива</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Доля, %</source>
        <translation>Share, %</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Лучший выбор</source>
        <translation>Best choice</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a label and its value</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ReportWrite</name>
    <message>
        <source>Не удалось записать отчёт «%1»: %2.</source>
        <translation>Could not write the report “%1”: %2.</translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>нет права создавать файлы в этой папке, а отчёт записывается только новым файлом на месте прежнего; выберите другую папку</source>
        <translation>you may not create files in this folder, and a report is only ever written as a new file in place of the old one; choose another folder</translation>
    </message>
    <message>
        <source>на диске не осталось места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>на этом месте стоит папка</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>имя файла или путь к нему слишком длинные</source>
        <translation>the file name or its path is too long</translation>
    </message>
    <message>
        <source>отчёт больше, чем система позволяет записать в один файл</source>
        <translation>the report is larger than the system allows a file to be</translation>
    </message>
    <message>
        <source>ссылки на этом пути ведут по кругу</source>
        <translation>the links on this path lead round in a loop</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на диске</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>это папка задач и шаблонов программы, отчёт в неё не записывается; выберите другую папку</source>
        <translation>this is the program’s folder of problems and templates, and no report is written there; choose another folder</translation>
    </message>
    <message>
        <source>это другое имя файла задачи или шаблона, и отчёт его не заменит; выберите другой файл</source>
        <translation>this is another name of a problem or template file, and a report will not replace it; choose another file</translation>
    </message>
    <message>
        <source>на этом месте стоит не обычный файл, а устройство или канал</source>
        <translation>this is not a regular file but a device or a pipe</translation>
    </message>
    <message>
        <source>файл защищён от записи</source>
        <translation>the file is write-protected</translation>
    </message>
</context>
<context>
    <name>SweepText</name>
    <message>
        <source>первое место делят %1</source>
        <translation>%1 share first place</translation>
    </message>
    <message>
        <source>лучший выбор — %1</source>
        <translation>the best choice is %1</translation>
    </message>
    <message>
        <source>При любой важности от %1 до %2 первое место делят %3.</source>
        <translation>At any importance from %1 to %2, %3 share first place.</translation>
    </message>
    <message>
        <source>При любой важности от %1 до %2 лучший выбор — %3.</source>
        <translation>At any importance from %1 to %2, the best choice is %3.</translation>
    </message>
    <message>
        <source>При любой оценке от %1 до %2 первое место делят %3.</source>
        <translation>At any rank from %1 to %2, %3 share first place.</translation>
    </message>
    <message>
        <source>При любой оценке от %1 до %2 лучший выбор — %3.</source>
        <translation>At any rank from %1 to %2, the best choice is %3.</translation>
    </message>
    <message>
        <source>При важности %1 %2</source>
        <translation>At importance %1, %2</translation>
    </message>
    <message>
        <source>При оценке %1 %2</source>
        <translation>At rank %1, %2</translation>
    </message>
    <message>
        <source>при %1 — %2</source>
        <translation>at %1 it is %2</translation>
    </message>
    <message>
        <source>при %1 %2</source>
        <translation>at %1, %2</translation>
    </message>
    <message>
        <source>Важность критерия «%1» от %2 до %3, остальные оценки как сейчас</source>
        <translation>Importance of the criterion “%1” from %2 to %3, all other ranks as they are now</translation>
    </message>
    <message>
        <source>Оценка альтернативы «%1» по критерию «%2» от %3 до %4, остальные оценки как сейчас</source>
        <translation>Rank of the alternative “%1” under the criterion “%2” from %3 to %4, all other ranks as they are now</translation>
    </message>
    <message>
        <source>Важность</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Важность %1 (сейчас)</source>
        <translation>Importance %1 (current)</translation>
    </message>
    <message>
        <source>Оценка %1 (сейчас)</source>
        <translation>Rank %1 (current)</translation>
    </message>
    <message>
        <source>Важность %1</source>
        <translation>Importance %1</translation>
    </message>
    <message>
        <source>Оценка %1</source>
        <translation>Rank %1</translation>
    </message>
    <message>
        <source>«%1» %2</source>
        <translation>“%1” %2</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
</context>
<context>
    <name>vorsinta::CommandLine</name>
    <message>
        <source>Ворсинта: выбор одной из нескольких альтернатив по нескольким критериям.
Без аргументов открывает окно программы; задачи хранятся в папке DAT текущей папки.</source>
        <translation>Vorsinta: choosing one of several alternatives by several criteria.
Without arguments it opens the program’s window; problems are kept in the folder DAT of the current folder.</translation>
    </message>
    <message>
        <source>Записать отчёт о задаче &lt;задача&gt; из папки DAT в &lt;файл&gt; и завершиться. Формат — по расширению файла: .pdf, .html или .csv.</source>
        <translation>Write the report of the problem &lt;problem&gt; from the folder DAT to &lt;file&gt; and exit. The file’s extension gives the format: .pdf, .html or .csv.</translation>
    </message>
    <message>
        <source>задача</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Файл отчёта (вместе с --export).</source>
        <translation>The report file (with --export).</translation>
    </message>
    <message>
        <source>[файл]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>нужно: --export &lt;задача&gt; &lt;файл&gt;; подробнее: --help</source>
        <translation>expected: --export &lt;problem&gt; &lt;file&gt;; more: --help</translation>
    </message>
</context>
<context>
    <name>vorsinta::ExportCommand</name>
    <message>
        <source>Задачи «%1» нет в папке %2.</source>
        <translation>There is no problem “%1” in the folder %2.</translation>
    </message>
    <message>
        <source>нет права на чтение этого файла</source>
        <translation>you may not read this file</translation>
    </message>
    <message>
        <source>файл больше 64 МиБ, это не файл задачи</source>
        <translation>the file is larger than 64 MiB, so it is not a problem file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>ошибка чтения с диска</source>
        <translation>the disk failed to read</translation>
    </message>
    <message>
        <source>Не удалось прочитать задачу «%1» (%2): %3.</source>
        <translation>Could not read the problem “%1” (%2): %3.</translation>
    </message>
</context>
<context>
    <name>vorsinta::MessageBox</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>vorsinta::ReportCommands</name>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Страница HTML (*.html)</source>
        <translation>HTML page (*.html)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Сохранить отчёт о выборе</source>
        <translation>Save the Decision Report</translation>
    </message>
</context>
<context>
    <name>vorsinta::ReportDocument</name>
    <message>
        <source>Ворсинта</source>
        <translation>Vorsinta</translation>
    </message>
</context>
<context>
    <name>vorsinta::SweepChart</name>
    <message>
        <source>сейчас</source>
        <translation>now</translation>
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
