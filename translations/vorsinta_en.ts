<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AnalysisText</name>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Устойчивость: тот же выбор менее чем в %1 соседних матриц (оценки ±1)</source>
        <translation>Robustness: the same choice in less than %1 of neighboring matrices (ranks ±1)</translation>
    </message>
    <message>
        <source>Устойчивость: тот же выбор более чем в %1 соседних матриц (оценки ±1)</source>
        <translation>Robustness: the same choice in more than %1 of neighboring matrices (ranks ±1)</translation>
    </message>
    <message>
        <source>Устойчивость: тот же выбор примерно в %1 соседних матриц (оценки ±1)</source>
        <translation>Robustness: the same choice in about %1 of neighboring matrices (ranks ±1)</translation>
    </message>
    <message>
        <source>Устойчивость: тот же выбор в %1 соседних матриц (оценки ±1)</source>
        <translation>Robustness: the same choice in %1 of neighboring matrices (ranks ±1)</translation>
    </message>
    <message>
        <source>Устойчивость: считается…</source>
        <translation>Robustness: being calculated…</translation>
    </message>
    <message>
        <source>Первое место делят %1: баллы равны.</source>
        <translation>%1 share first place: their scores are equal.</translation>
    </message>
    <message>
        <source>Первое место делят %1.</source>
        <translation>%1 share first place.</translation>
    </message>
    <message numerus="yes">
        <source>Первое место делят %n альтернатив: баллы равны.</source>
        <translation>
            <numerusform>%n alternative shares first place: the scores are equal.</numerusform>
            <numerusform>%n alternatives share first place: their scores are equal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Другой лучший выбор — уже после %1</source>
        <translation>Another best choice after only %1</translation>
    </message>
    <message>
        <source>Другой лучший выбор — после %1</source>
        <translation>Another best choice after %1</translation>
    </message>
    <message>
        <source>важность</source>
        <translation>importance</translation>
    </message>
    <message>
        <source>%1 — %2 поровну</source>
        <translation>%1 — %2, tied</translation>
    </message>
    <message>
        <source>%1 (сейчас %2): </source>
        <translation>%1 (now %2): </translation>
    </message>
    <message>
        <source>в %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>примерно в %1</source>
        <translation>in about %1</translation>
    </message>
    <message>
        <source>остаётся единственным лучшим выбором %1</source>
        <translation>remains the only best choice %1</translation>
    </message>
    <message>
        <source>делит первое место %1</source>
        <translation>shares first place %1</translation>
    </message>
    <message>
        <source>уступает его %1</source>
        <translation>loses it %1</translation>
    </message>
    <message>
        <source>уступает первое место %1</source>
        <translation>loses first place %1</translation>
    </message>
    <message>
        <source>%1 таких соседних матриц</source>
        <translation>%1 of such neighboring matrices</translation>
    </message>
    <message>
        <source>Альтернатива %1 ни по одному критерию не лучше альтернативы %2 и хотя бы по одному хуже: при любой важности критериев лучшим выбором она не станет.</source>
        <translation>The alternative %1 is no better than %2 under any criterion and worse under at least one: whatever the importance of the criteria, it can never be the best choice.</translation>
    </message>
    <message>
        <source>Альтернатива %1 ни по одному критерию не лучше альтернатив %2 и хотя бы по одному хуже каждой из них: при любой важности критериев лучшим выбором она не станет.</source>
        <translation>The alternative %1 is no better than %2 under any criterion and worse than each of them under at least one: whatever the importance of the criteria, it can never be the best choice.</translation>
    </message>
    <message numerus="yes">
        <source>%n шагов</source>
        <comment>nominative</comment>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n шагов</source>
        <comment>genitive</comment>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message>
        <source>Анализ возможен, когда все оценки от 1 до 10.</source>
        <translation>The analysis needs every rank from 1 to 10.</translation>
    </message>
    <message>
        <source>Для анализа нужен хотя бы один критерий.</source>
        <translation>The analysis needs at least one criterion.</translation>
    </message>
    <message>
        <source>Для анализа нужны хотя бы две альтернативы.</source>
        <translation>The analysis needs at least two alternatives.</translation>
    </message>
    <message>
        <source>%1 Строка «Лучший выбор» называет %2 (%3).</source>
        <translation>%1 The line “Best choice” names %2 (%3).</translation>
    </message>
    <message>
        <source>Лучший выбор — %1 (%2). Второе место — у альтернативы %3 (%4), отставание %5 процентного пункта.</source>
        <translation>The best choice is %1 (%2). Second place goes to %3 (%4), %5 percentage points behind.</translation>
    </message>
    <message>
        <source>Вклад критериев в разницу между ними, в процентных пунктах (плюс — в пользу альтернативы %1, минус — в пользу альтернативы %2):</source>
        <translation>What each criterion adds to the difference between them, in percentage points (plus favors %1, minus favors %2):</translation>
    </message>
    <message>
        <source>Не различает их %1: у обеих одна и та же оценка.</source>
        <translation>%1 does not tell them apart: both have the same rank.</translation>
    </message>
    <message>
        <source>Не различают их %1: у обеих одна и та же оценка.</source>
        <translation>%1 do not tell them apart: both have the same rank.</translation>
    </message>
    <message>
        <source>Решающий критерий %1: без него первое место заняла бы альтернатива %2.</source>
        <translation>The deciding criterion is %1: without it, %2 would take first place.</translation>
    </message>
    <message>
        <source>Решающего критерия нет: какой критерий ни убрать, первое место останется за альтернативой %1.</source>
        <translation>No criterion is deciding: whichever criterion is removed, %1 keeps first place.</translation>
    </message>
    <message>
        <source>Веса критериев по их важности: %1.</source>
        <translation>Weights of the criteria by their importance: %1.</translation>
    </message>
    <message>
        <source>Шаг — изменение одной оценки на 1 в пределах от 1 до 10.</source>
        <translation>A step is a change of one rank by 1, within 1 to 10.</translation>
    </message>
    <message>
        <source>Чтобы альтернативу %1 обошла другая, достаточно %2:</source>
        <translation>For another alternative to overtake %1, it takes %2:</translation>
    </message>
    <message>
        <source>После этого доли: %1; лучший выбор — %2.</source>
        <translation>The shares are then: %1; the best choice is %2.</translation>
    </message>
    <message>
        <source>Сравняться с %1 по баллам можно уже после %2.</source>
        <translation>A tie in score with %1 takes as few as %2.</translation>
    </message>
    <message>
        <source>Сколько шагов нужно каждой альтернативе, чтобы обойти %1:</source>
        <translation>Steps each alternative needs to overtake %1:</translation>
    </message>
    <message>
        <source>Если менять только важность одного критерия, а остальное оставить как есть, первое место занимает:</source>
        <translation>If only the importance of one criterion changes and everything else stays as it is, first place goes to:</translation>
    </message>
    <message>
        <source>Устойчивость ещё считается…</source>
        <translation>The robustness is still being calculated…</translation>
    </message>
    <message>
        <source>Если каждая оценка может сдвинуться на 1 вверх или вниз, альтернатива %1 %2.</source>
        <translation>If every rank may move up or down by 1, %1 %2.</translation>
    </message>
    <message>
        <source>Подсчитано точно, по всем соседним матрицам.</source>
        <translation>Calculated exactly, over all neighboring matrices.</translation>
    </message>
    <message>
        <source>Подсчитано по %1 случайных соседних матриц: ошибка больше %2 процентного пункта возможна с вероятностью меньше %3.</source>
        <translation>Estimated from %1 random neighboring matrices: an error above %2 percentage points has a probability below %3.</translation>
    </message>
    <message>
        <source>Альтернативы %1 оценены одинаково по всем критериям: их баллы всегда равны.</source>
        <translation>The alternatives %1 have the same ranks under every criterion: their scores are always equal.</translation>
    </message>
    <message>
        <source>По критерию %1 все альтернативы оценены одинаково: он добавляет всем поровну, порядка не меняет и только сближает доли.</source>
        <translation>All alternatives have the same rank under %1: it adds the same to each, changes no order and only brings the shares closer.</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>No remarks.</translation>
    </message>
    <message>
        <source>Замечания (%1)</source>
        <translation>Remarks (%1)</translation>
    </message>
</context>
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
    <name>DataFolderLock</name>
    <message>
        <source>Программа уже работает с этой папкой задач.</source>
        <translation>Vorsinta is already running with this folder of problems.</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Не удалось проверить, работает ли с этой папкой другая программа: %1.</source>
        <translation>Could not check whether another copy of the program is working with this folder: %1.</translation>
    </message>
    <message>
        <source>нет права открыть папку</source>
        <translation>you may not open the folder</translation>
    </message>
    <message>
        <source>файловая система этой папки не поддерживает блокировки</source>
        <translation>the folder&apos;s file system does not support locks</translation>
    </message>
    <message>
        <source>системе не хватает ресурсов</source>
        <translation>the system is out of resources</translation>
    </message>
    <message>
        <source>ссылки на пути к папке ведут по кругу</source>
        <translation>the links on the way to the folder go round in a loop</translation>
    </message>
    <message>
        <source>путь к папке слишком длинный</source>
        <translation>the path to the folder is too long</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>Ошибка копирования файла.</source>
        <translation>The file could not be copied.</translation>
    </message>
    <message>
        <source>Ошибка !</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>IntroductionText</name>
    <message>
        <source>&quot;Ворсинта Трамель 2020&quot; - персональная система 
поддержки принятия решений.


    Программа &quot;Ворсинта&quot; поможет Вам выбрать один из нескольких 
альтернативных вариантов действий. Классический пример подобного 
выбора, выбор &quot;доброго молодца&quot; на развилке трех  дорог : на лево 
пойдешь - ..., на право пойдешь - ..., прямо пойдешь - ... . 
    Современный пример подобного выбора, выбор одного из нескольких 
вариантов покупки квартиры или дома, что лучше купить маленькую 
квартиру в центре или большую далеко от центра, или лучше купить 
&quot;домик в деревне&quot; ? Другие примеры подобного выбора : выбор машины, 
выбор жениха или невесты, выбор банка для вложения денег и т.д. и т.п. 
Если перед Вами стоит подобная проблема - нажимайте кнопку 
&quot;Продолжить&quot;.  </source>
        <translation>&quot;Vorsinta Tramel 2020&quot; is a personal decision-support
system.


    &quot;Vorsinta&quot; helps you choose one of several alternative courses
of action. The classic example is the hero of the fairy tale at a fork
where three roads meet: go left and ..., go right and ..., go straight
and ... .
    A modern example is choosing between several apartments or houses to
buy: is it better to buy a small apartment downtown, a large one
far from it, or &quot;a cottage in the country&quot;? Other examples are
choosing a car, a husband or a wife, a bank for your savings,
and so on.
If you face such a problem, press &quot;Continue&quot;.  </translation>
    </message>
</context>
<context>
    <name>ListAlt</name>
    <message>
        <source>В левой части окна Вы видите список 
альтернатив, то есть вариантов Ваших 
действий.
У &quot;доброго молодца&quot; на развилке дорог 
три альтернативы : 1 - пойти налево, 2 - 
пойти направо, 3 - пойти прямо.
Вы должны задать не менее 2-х 
альтернатив, максимальное количество 
альтернатив 9 для пошагового 
интерфейса и 5 для компактного 
интерфейса. Вам следует помнить, 
что при 5-и и более альтернативах 
решение задачи осложняется.

Для того, чтобы добавить новую 
альтернативу необходимо нажать 
кнопку &quot;Добавить&quot;, внести название 
новой альтернативы в список.

Вы можете переименовать или удалить 
альтернативу при помощи кнопок 
&quot;Изменить&quot; и &quot;Удалить&quot;.

После того, как Вы составите список 
альтернатив нажмите кнопку 
&quot;Продолжить&quot;.</source>
        <translation>On the left you see the list of
alternatives, that is, the courses of
action open to you.
The hero of the fairy tale at a fork in
the road has three alternatives: 1 - go
left, 2 - go right, 3 - go straight on.
You must give at least 2
alternatives; at most 9 for the
step-by-step interface and 5 for the
compact one. Bear in mind that
with 5 or more alternatives the
problem becomes harder to solve.

To add a new alternative, press
&quot;Add&quot; and type the name of the
new alternative into the list.

You can rename or delete an
alternative with the buttons
&quot;Edit&quot; and &quot;Delete&quot;.

When the list of alternatives is
ready, press &quot;Continue&quot;.</translation>
    </message>
    <message>
        <source>cписок альтернатив</source>
        <translation>list of alternatives</translation>
    </message>
    <message>
        <source>Список альтернатив</source>
        <translation>List of alternatives</translation>
    </message>
    <message>
        <source>     Альтернативы</source>
        <translation>     Alternatives</translation>
    </message>
    <message>
        <source>Альтернатива номер %1</source>
        <translation>Alternative %1</translation>
    </message>
    <message>
        <source>Количество альтернатив должно быть в интервале от 2 до 9.</source>
        <translation>The number of alternatives must be between 2 and 9.</translation>
    </message>
</context>
<context>
    <name>ListProblem</name>
    <message>
        <source>В левой части окна Вы видите список 
задач, то есть своих проблем, которые 
Вы пытались решить при помощи 
программы.
Для того, чтобы начать решение новой 
задачи необходимо нажать кнопку 
&quot;Добавить&quot;, внести название новой 
задачи в список, а затем  нажать 
кнопку  &quot;Продолжить&quot;.
Для того, чтобы вернуться к старой 
задаче необходимо выбрать ее из 
списка и нажать кнопку &quot;Продолжить&quot;.
Вы можете переименовать или удалить 
старую задачу при помощи кнопок 
&quot;Изменить&quot; и &quot;Удалить&quot;.
Любую задачу можно сохранить, как
шаблон при помощи кнопки &quot;Сохранить
как шаблон&quot;. Можно так  же 
использовать готовые шаблоны для 
решения задач при помощи кнопки 
&quot;Добавить по  шаблону&quot;</source>
        <translation>On the left you see the list of
problems, that is, the decisions you
have worked on with the
program.
To start a new problem, press
&quot;Add&quot;, type the name of the new
problem into the list, and then
press &quot;Continue&quot;.
To return to an earlier problem,
select it in the list and press
&quot;Continue&quot;.
You can rename or delete an earlier
problem with the buttons
&quot;Edit&quot; and &quot;Delete&quot;.
Any problem can be saved as a
template with the button &quot;Save as
template&quot;. You can also
start a problem from a ready
template with the button
&quot;Add from template&quot;</translation>
    </message>
    <message>
        <source>Задача номер %1</source>
        <translation>Problem %1</translation>
    </message>
    <message>
        <source>Название %1 недопустимо: в нём не может быть знаков / и \ или управляющих знаков, и оно не может быть &quot;.&quot; или &quot;..&quot;.</source>
        <translation>The name %1 cannot be used: it may not contain / or \ or control characters, and it may not be &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ListQuality</name>
    <message>
        <source>В левой части окна Вы видите список 
критериев, то есть качеств(свойств) по 
которым будет проводиться сравнение 
альтернатив.
Типичные критерии выборе квартиры: 
место расположения, тип дома, 
количество комнат, стоимость и т.п.
Вы должны задать не мение 2-х 
критериев, максимальное количество 
критериев 9 для пошагового 
интерфейса и 5 для компактного 
интерфейса.

Для того, чтобы добавить новый 
критерий необходимо нажать кнопку 
&quot;Добавить&quot;, внести название нового 
критерия в список.

Вы можете переименовать или удалить 
критерий при помощи кнопк 
&quot;Изменить&quot; и &quot;Удалить&quot;.

После того, как Вы составите список 
критериев нажмите кнопку 
&quot;Продолжить&quot;.</source>
        <translation>On the left you see the list of
criteria, that is, the qualities
(properties) by which the alternatives
will be compared.
Typical criteria for choosing an apartment:
location, type of building,
number of rooms, price and so on.
You must give at least 2
criteria; at most 9 for the
step-by-step interface and 5 for the
compact one.

To add a new criterion, press
&quot;Add&quot; and type the name of the
new criterion into the list.

You can rename or delete a
criterion with the buttons
&quot;Edit&quot; and &quot;Delete&quot;.

When the list of criteria is
ready, press &quot;Continue&quot;.</translation>
    </message>
    <message>
        <source>список критериев</source>
        <translation>list of criteria</translation>
    </message>
    <message>
        <source>Список критериев</source>
        <translation>List of criteria</translation>
    </message>
    <message>
        <source>   Критерии</source>
        <translation>   Criteria</translation>
    </message>
    <message>
        <source>Критерий номер %1</source>
        <translation>Criterion %1</translation>
    </message>
    <message>
        <source>Количество критериев должно быть интервале от 2 до 9.</source>
        <translation>The number of criteria must be between 2 and 9.</translation>
    </message>
</context>
<context>
    <name>PageNavigation</name>
    <message>
        <source>Закончить работу с программой &quot;Ворсинта&quot; ?</source>
        <translation>Quit Vorsinta?</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>PageWidgets</name>
    <message>
        <source>Ворсинта Трамель 2020   | </source>
        <translation>Vorsinta Tramel 2020   | </translation>
    </message>
</context>
<context>
    <name>ProblemFile</name>
    <message>
        <source>Первый вариант</source>
        <translation>First alternative</translation>
    </message>
    <message>
        <source>Второй вариант</source>
        <translation>Second alternative</translation>
    </message>
    <message>
        <source>Третий вариант</source>
        <translation>Third alternative</translation>
    </message>
</context>
<context>
    <name>ProblemStore</name>
    <message>
        <source>Шаблон </source>
        <translation>Template </translation>
    </message>
    <message>
        <source>Недопустимое имя &quot;%1&quot;: имя не может содержать символы &quot;/&quot;, &quot;\&quot; и управляющие символы и не может быть &quot;.&quot; или &quot;..&quot;.</source>
        <translation>The name &quot;%1&quot; is not allowed: a name may not contain &quot;/&quot;, &quot;\&quot; or control characters, and may not be &quot;.&quot; or &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Поэтому в отчёте нет разделов «Почему», «Что изменит выбор», «Устойчивость» и «Замечания».</source>
        <translation>The report therefore has no sections “Why”, “What would change the choice”, “Robustness” and “Remarks”.</translation>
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
        <translation>Remarks</translation>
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
        <translation>Evaluation matrix</translation>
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
    <message>
        <source>Сценарии</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Разделы выше — о сценарии «%1».</source>
        <translation>The sections above are of scenario “%1”.</translation>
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
        <translation>you may not create files in this folder, and a report is always written as a new file that replaces the old one; choose another folder</translation>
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
        <translation>the links on this path form a loop</translation>
    </message>
    <message>
        <source>ошибка чтения или записи на диске</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>это папка задач и шаблонов программы, отчёт в неё не записывается; выберите другую папку</source>
        <translation>this is the program’s folder of problems and templates, and no report is written there; choose another folder</translation>
    </message>
    <message>
        <source>это другое имя файла задачи или шаблона, и отчёт его не заменит; выберите другой файл</source>
        <translation>this is another name for a problem or template file, and a report does not replace it; choose another file</translation>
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
    <name>ScenarioText</name>
    <message>
        <source>Сценарий %1 не учтён: анализ возможен, когда все оценки от 1 до 10.</source>
        <translation>Scenario %1 is left out: it can be analyzed only when every rank is from 1 to 10.</translation>
    </message>
    <message>
        <source>В сценарии %1 лучший выбор — %2.</source>
        <translation>In scenario %1 the best choice is %2.</translation>
    </message>
    <message>
        <source>В сценарии %1 первое место делят %2.</source>
        <translation>In scenario %1, %2 share first place.</translation>
    </message>
    <message>
        <source>Все сценарии вместе, каждый на равных: лучший выбор — %1, %2.</source>
        <translation>All scenarios together, each counted equally: the best choice is %1, %2.</translation>
    </message>
    <message>
        <source>Все сценарии вместе, каждый на равных: первое место делят %1.</source>
        <translation>All scenarios together, each counted equally: %1 share first place.</translation>
    </message>
    <message>
        <source>Оценки сценариев %1 и %2 совпадают.</source>
        <translation>Scenarios %1 and %2 have the same ranks.</translation>
    </message>
    <message>
        <source>Оценки сценариев %1 и %2 расходятся на %3.</source>
        <translation>The ranks of scenarios %1 and %2 are %3 apart.</translation>
    </message>
    <message>
        <source>Все сценарии выбирают %1.</source>
        <translation>Every scenario chooses %1.</translation>
    </message>
    <message>
        <source>Вместе</source>
        <translation>Together</translation>
    </message>
</context>
<context>
    <name>Scenarios</name>
    <message>
        <source>Основной</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Лучший выбор : %1</source>
        <translation>Best choice: %1</translation>
    </message>
</context>
<context>
    <name>ShareChartView</name>
    <message>
        <source>Доли альтернатив</source>
        <translation>Shares of the alternatives</translation>
    </message>
    <message>
        <source>Доли альтернатив; первое место — %1</source>
        <translation>Shares of the alternatives; first place: %1</translation>
    </message>
    <message>
        <source>%1 — %2, первое место</source>
        <translation>%1 — %2, first place</translation>
    </message>
</context>
<context>
    <name>Sol2010</name>
    <message>
        <source>В верхней части окна расположена матрица сравнения.
В зеленые ячейки матрицы Вы должны внести оценку критериев сравнения по важности.
Самому ВАЖНОМУ критерию соответствует оценка 1, а самому МАЛОВАЖНОМУ оценка 10.
В синии ячейки матрицы Вы должны внести оценку альтернатив по соответствующему 
критерию. Самомой ЛУЧШЕЙ альтернативе соответствует оценка 1, а 
самой ХУДШЕЙ оценка 10.
Результат Вашего выбора отображается в правом нижнем углу окна.</source>
        <translation>The evaluation matrix is at the top of the window.
In the green cells, rank the criteria by their importance.
The MOST important criterion gets rank 1, the LEAST important rank 10.
In the blue cells, rank the alternatives under each
criterion. The BEST alternative gets rank 1, and
the WORST rank 10.
The result of your choice is shown in the lower right corner of the window.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Ворсинта </source>
        <translation>Vorsinta </translation>
    </message>
</context>
<context>
    <name>StoreError</name>
    <message>
        <source>Не удалось открыть файл %1</source>
        <translation>Could not open the file %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1</source>
        <translation>Could not read the file %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <source>Не удалось создать файл %1</source>
        <translation>Could not create the file %1</translation>
    </message>
    <message>
        <source>Не удалось удалить файл %1</source>
        <translation>Could not delete the file %1</translation>
    </message>
    <message>
        <source>Не удалось переименовать файл %1</source>
        <translation>Could not rename the file %1</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Не удалось прочитать папку %1</source>
        <translation>Could not read the folder %1</translation>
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
    <name>TextRules</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>Файл задачи изменён вне программы: отменить изменение нельзя.</source>
        <translation>The problem file was changed outside the program: the change cannot be undone.</translation>
    </message>
    <message>
        <source>Файл «%1» уже есть: отменить изменение нельзя, пока он на этом месте.</source>
        <translation>The file “%1” already exists: the change cannot be undone while it is there.</translation>
    </message>
</context>
<context>
    <name>UndoTexts</name>
    <message>
        <source>оценка %1 по критерию %2 %3 → %4</source>
        <translation>rank of %1 under %2 %3 → %4</translation>
    </message>
    <message>
        <source>важность критерия %1 %2 → %3</source>
        <translation>importance of %1 %2 → %3</translation>
    </message>
    <message>
        <source>новая альтернатива %1</source>
        <translation>new alternative %1</translation>
    </message>
    <message>
        <source>новый критерий %1</source>
        <translation>new criterion %1</translation>
    </message>
    <message>
        <source>название альтернативы %1 → %2</source>
        <translation>alternative renamed %1 → %2</translation>
    </message>
    <message>
        <source>название критерия %1 → %2</source>
        <translation>criterion renamed %1 → %2</translation>
    </message>
    <message>
        <source>удаление альтернативы %1</source>
        <translation>deletion of alternative %1</translation>
    </message>
    <message>
        <source>удаление критерия %1</source>
        <translation>deletion of criterion %1</translation>
    </message>
    <message>
        <source>запись списка альтернатив</source>
        <translation>saving the list of alternatives</translation>
    </message>
    <message>
        <source>запись списка критериев</source>
        <translation>saving the list of criteria</translation>
    </message>
    <message>
        <source>новая задача %1</source>
        <translation>new problem %1</translation>
    </message>
    <message>
        <source>новая задача %1 по шаблону %2</source>
        <translation>new problem %1 from template %2</translation>
    </message>
    <message>
        <source>переименование задачи %1 в %2</source>
        <translation>renaming of problem %1 to %2</translation>
    </message>
    <message>
        <source>переименование шаблона %1 в %2</source>
        <translation>renaming of template %1 to %2</translation>
    </message>
    <message>
        <source>удаление задачи %1</source>
        <translation>deletion of problem %1</translation>
    </message>
    <message>
        <source>удаление шаблона %1</source>
        <translation>deletion of template %1</translation>
    </message>
    <message>
        <source>сохранение задачи %1 как шаблона %2</source>
        <translation>saving problem %1 as template %2</translation>
    </message>
    <message>
        <source>Отменить: %1 (Ctrl+Z)</source>
        <translation>Undo: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Вернуть: %1 (Ctrl+Shift+Z)</source>
        <translation>Redo: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Отменять нечего</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Возвращать нечего</source>
        <translation>Nothing to redo</translation>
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
    <message>
        <source>Вместе с --export: отчёт о сценарии &lt;сценарий&gt; задачи, как если бы он был текущим; задача не меняется.</source>
        <translation>With --export: the report of the problem’s scenario &lt;scenario&gt; as if it were current; the problem is not changed.</translation>
    </message>
    <message>
        <source>сценарий</source>
        <translation>scenario</translation>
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
        <translation>the disk could not be read</translation>
    </message>
    <message>
        <source>Не удалось прочитать задачу «%1» (%2): %3.</source>
        <translation>Could not read the problem “%1” (%2): %3.</translation>
    </message>
    <message>
        <source>В задаче «%1» нет сценария «%2».</source>
        <translation>The problem “%1” has no scenario “%2”.</translation>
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
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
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
        <translation>Save the decision report</translation>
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
    <name>vorsinta::TAnalysisTabs</name>
    <message>
        <source>Диаграмма</source>
        <translation>Chart</translation>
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
        <source>Замечания</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Чувствительность</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Сценарии</source>
        <translation>Scenarios</translation>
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
<context>
    <name>vorsinta::TFormInit</name>
    <message>
        <source>программа для поддержки принятия решений</source>
        <translation>a decision-support program</translation>
    </message>
    <message>
        <source>Описание программы</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>vorsinta::TFormListProblem</name>
    <message>
        <source>список задач</source>
        <translation>list of problems</translation>
    </message>
    <message>
        <source>Добавить новую пустую задачу в список</source>
        <translation>Add a new empty problem to the list</translation>
    </message>
    <message>
        <source>Удалить задачу из списка</source>
        <translation>Delete the problem from the list</translation>
    </message>
    <message>
        <source>Изменить наименование задачи</source>
        <translation>Rename the problem</translation>
    </message>
    <message>
        <source>Список задач</source>
        <translation>List of problems</translation>
    </message>
    <message>
        <source>Шаблоны</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Изменить шаблон</source>
        <translation>Edit template</translation>
    </message>
    <message>
        <source>Изменить наименование шаблона</source>
        <translation>Rename the template</translation>
    </message>
    <message>
        <source>Удалить шаблон</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>Удалить шаблон из списка</source>
        <translation>Delete the template from the list</translation>
    </message>
    <message>
        <source>Сохранить как шаблон</source>
        <translation>Save as template</translation>
    </message>
    <message>
        <source>Добавить по шаблону</source>
        <translation>Add from template</translation>
    </message>
    <message>
        <source>Список шаблонов задач</source>
        <translation>List of problem templates</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Вопрос</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>     Задачи</source>
        <translation>     Problems</translation>
    </message>
    <message>
        <source> Шаблоны задач</source>
        <translation> Problem templates</translation>
    </message>
    <message>
        <source>Не удалось переименовать задачу %1.</source>
        <translation>The problem %1 could not be renamed.</translation>
    </message>
    <message>
        <source>Не удалось создать файл задачи %1.</source>
        <translation>The file of the problem %1 could not be created.</translation>
    </message>
    <message>
        <source>Удалить задачу ?</source>
        <translation>Delete the problem?</translation>
    </message>
    <message>
        <source>Шаблон %1 уже есть. Заменить его?</source>
        <translation>The template %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Задача %1 уже есть. Заменить её задачей из шаблона?</source>
        <translation>The problem %1 already exists. Replace it with the problem from the template?</translation>
    </message>
    <message>
        <source>Список задач не может быть пустым.</source>
        <translation>The list of problems cannot be empty.</translation>
    </message>
    <message>
        <source>Удалить шаблон задачи ?</source>
        <translation>Delete the problem template?</translation>
    </message>
    <message>
        <source>Не удалось переименовать шаблон %1.</source>
        <translation>The template %1 could not be renamed.</translation>
    </message>
</context>
<context>
    <name>vorsinta::TFormNameList</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>vorsinta::TFormSol2010</name>
    <message>
        <source>Матрица сравнения</source>
        <translation>Evaluation matrix</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Результат выбора</source>
        <translation>Result of the choice</translation>
    </message>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к предыдущему шагу</source>
        <translation>Go back to the previous step</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Перейти к следующему шагу</source>
        <translation>Go on to the next step</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Сохранить или напечатать отчёт о выборе</source>
        <translation>Save or print a report of the choice</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Анализ</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Показать диаграмму и разбор результата вместо справки</source>
        <translation>Show the chart and the analysis of the result instead of the help</translation>
    </message>
    <message>
        <source>Анализ результата</source>
        <translation>Analysis of the result</translation>
    </message>
    <message>
        <source>Ворсинта Трамель 2020   |  матрица сравнения</source>
        <translation>Vorsinta Tramel 2020   |  evaluation matrix</translation>
    </message>
    <message>
        <source>Список критериев</source>
        <translation>List of criteria</translation>
    </message>
    <message>
        <source>Важность критериев</source>
        <translation>Importance of the criteria</translation>
    </message>
</context>
<context>
    <name>vorsinta::TFormStart</name>
    <message>
        <source>Вернуться</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вернуться к предыдущему шагу</source>
        <translation>Go back to the previous step</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Перейти к следующему шагу</source>
        <translation>Go on to the next step</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>vorsinta::TScenarioPanel</name>
    <message>
        <source>Текущий сценарий</source>
        <translation>Current scenario</translation>
    </message>
    <message>
        <source>Новый сценарий…</source>
        <translation>New scenario…</translation>
    </message>
    <message>
        <source>Переименовать…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Удалить сценарий</source>
        <translation>Delete scenario</translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>В задаче один сценарий — %1. Команда «Новый сценарий…» копирует его оценки под новым именем: их можно менять, не теряя этих, и сравнивать сценарии здесь, рядом и все вместе.</source>
        <translation>The problem has one scenario, %1. The command “New scenario…” copies its ranks under a new name: you can change them without losing these, and compare the scenarios here, side by side and all together.</translation>
    </message>
    <message>
        <source>Сценарий %1</source>
        <translation>Scenario %1</translation>
    </message>
    <message>
        <source>У сценария должно быть имя.</source>
        <translation>A scenario must have a name.</translation>
    </message>
    <message>
        <source>Имя сценария может быть не длиннее %1 знаков.</source>
        <translation>A scenario’s name may be at most %1 characters long.</translation>
    </message>
    <message>
        <source>Сценарий %1 в этой задаче уже есть: у сценариев должны быть разные имена.</source>
        <translation>The problem already has a scenario %1: each scenario needs a name of its own.</translation>
    </message>
    <message>
        <source>сценарий %1 вместо %2</source>
        <translation>scenario %1 instead of %2</translation>
    </message>
    <message>
        <source>Новый сценарий</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <source>В задаче уже %1 сценариев, больше нельзя.</source>
        <translation>The problem has %1 scenarios already; there can be no more.</translation>
    </message>
    <message>
        <source>Имя нового сценария (он начнётся с оценок сценария %1):</source>
        <translation>The new scenario’s name (it starts with the ranks of scenario %1):</translation>
    </message>
    <message>
        <source>новый сценарий %1</source>
        <translation>new scenario %1</translation>
    </message>
    <message>
        <source>Переименование сценария</source>
        <translation>Renaming a scenario</translation>
    </message>
    <message>
        <source>Новое имя сценария %1:</source>
        <translation>New name of scenario %1:</translation>
    </message>
    <message>
        <source>переименование сценария %1 в %2</source>
        <translation>renaming of scenario %1 to %2</translation>
    </message>
    <message>
        <source>Удаление сценария</source>
        <translation>Deleting a scenario</translation>
    </message>
    <message>
        <source>Сценарий %1 — единственный в задаче, его нельзя удалить.</source>
        <translation>Scenario %1 is the problem’s only one; it cannot be deleted.</translation>
    </message>
    <message>
        <source>Удалить сценарий %1 с его оценками? Текущим станет сценарий %2.</source>
        <translation>Delete scenario %1 with its ranks? Scenario %2 becomes current.</translation>
    </message>
    <message>
        <source>удаление сценария %1</source>
        <translation>deletion of scenario %1</translation>
    </message>
</context>
<context>
    <name>vorsinta::TUndoButtons</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вернуть</source>
        <translation>Redo</translation>
    </message>
</context>
</TS>
