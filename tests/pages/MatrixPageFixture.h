#pragma once

#include "pages/PageFixture.h"
#include "pages/Sol2010.h"
#include "platform/Form.h"

#include <QString>
#include <memory>
#include <string>

namespace vorsinta::testkit {

// The flat problem of the README's matrix as its file holds it (see TWorkedProblem).
inline const std::string WorkedProblemFile =
    "[Alt]\nA_0=Квартира в центре\nA_1=Большая квартира\nA_2=Домик в деревне\nCount=3\n"
    "[Qual]\nQ_0=Стоимость\nQ_1=Дорога до работы\nQ_2=Тишина\nCount=3\n"
    "[Index]\n"
    "Ind_Q_0=1\nInd_A_0*0=3\nInd_A_0*1=2\nInd_A_0*2=1\n"
    "Ind_Q_1=2\nInd_A_1*0=1\nInd_A_1*1=3\nInd_A_1*2=4\n"
    "Ind_Q_2=4\nInd_A_2*0=5\nInd_A_2*1=2\nInd_A_2*2=1\n";

// The matrix page on its own, with a criteria page to go back to.
class TMatrixPageTest : public TPageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the problem file and shows the page on it.
    void ShowProblem(const std::string& text);

    // Types text on a cell of the matrix (the first character opens the editor) and Enter;
    // then lets the work that follows a painted result (the analysis) run.
    void TypeOnCell(int col, int row, const QString& text);

    std::unique_ptr<TFormSol2010> Page;
    TForm Criteria;
};

} // namespace vorsinta::testkit
