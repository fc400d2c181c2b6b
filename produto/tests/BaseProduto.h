#pragma once
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TBaseDadosPadrao.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"

// A new database from the schema, also the default database of the test
// thread (the screens create their entities on it), with a few fiscal units
// and units of measure. Errors that reach the application's handler are kept,
// not shown.
class BaseProduto : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'KG', 'QUILOGRAMA')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (3, 'CX', 'CAIXA')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (13, 'PKG', 'PACOTE')"));
        Executar(QStringLiteral("insert into SYS_PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (4, ' ', 'SEM SIGLA')"));
        Executar(QStringLiteral("alter sequence GEN_SYS_PRODUTO_UNIDADE restart with 19"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UNIDADE_SEMELHANTE) "
                                "values (1, 'UN', 'UNIDADE', ';UND;')"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UTILIZA_CASADECIMAL) "
                                "values (2, 'KG', 'QUILOGRAMA', 'S')"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_UNIDADE_ID restart with 9"));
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
    int Contar(const QString &pCondicao)
    {
        return Valor(QStringLiteral("select count(*) from PRODUTO_UNIDADE where ") + pCondicao).AsInteger();
    }
    QStringList Erros;
};

// The text of a message dialog of any style.
inline QString TextoDialogo(QWidget *w)
{
    return TPZ_Mensagem::TextoDoDialogo(w);
}

inline QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}
