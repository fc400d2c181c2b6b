#pragma once
#include <QStringList>
#include <functional>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TBaseDadosPadrao.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "TextoDialogo.h"
#include "bPZ_Mensagem.h"

// A new database from the schema, also the default database of the test
// thread (screens create their entities on it). Errors that reach the
// application's handler are kept in Erros, not shown.
class BaseTela : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        // The logic layers ask through the message port, answered by the dialogs.
        TPZ_Interface::InstalarPortaMensagem();
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = {};
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    QStringList Erros;
};


// The message a call raises, or "<sem erro>".
inline QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}
