#include "TBaseDadosCEP.h"

#include "Exception.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "uT_ConfiguracaoInicial.h"

namespace {

// Unconnected directories are common (most start-up entries name none), so the
// schema switch is held only for the length of our own attachment.
class TSemEsquema {
public:
    TSemEsquema() : FAnterior(TAbsDataBase::AtualizarEsquema()) { TAbsDataBase::SetAtualizarEsquema(false); }
    ~TSemEsquema() { TAbsDataBase::SetAtualizarEsquema(FAnterior); }

private:
    bool FAnterior;
};

}  // namespace

TBaseDadosCEP *TBaseDadosCEP::BD()
{
    // Lives until the program ends, like the default connection.
    static TBaseDadosCEP *lInstancia = new TBaseDadosCEP();
    return lInstancia;
}

bool TBaseDadosCEP::ConectarPelaBase(const TCfcDatabase &pBase, const QString &pUsuario, const QString &pSenha)
{
    if (pBase.CEPIP.trimmed().isEmpty() || pBase.CEPPath.trimmed().isEmpty())
        return false;
    return BD()->Conectar(pBase.Porta, pBase.CEPIP, pBase.CEPPath, pUsuario, pSenha, QString(), QStringLiteral("N"));
}

void TBaseDadosCEP::AbrirConexao(const QString &pPath, const QString &pIP, qint32 pPorta, const QString &pUsuario,
                                 const QString &pSenha, const QString &pCharSet)
{
    TSemEsquema lSemEsquema;
    TAbsDataBase::AbrirConexao(pPath, pIP, pPorta, pUsuario, pSenha, pCharSet);
}

bool TBaseDadosCEP::BaseNova()
{
    if (!FVerificouBase) {
        FBaseNova = TPZ_DataBase::TableExists(QStringLiteral("CEPS"), Transaction());
        FVerificouBase = true;
    }
    return FBaseNova;
}

TEndereco TBaseDadosCEP::RetornaEndereco(const QString &pCEP)
{
    TEndereco lEndereco;
    TAbsTransaction *lTrans = TransactionReadOnly();
    // A failed start (directory never connected) reaches the caller with nothing to undo.
    lTrans->StartTransaction();
    try {
        TAbsQuery lQuery(lTrans);
        if (BaseNova()) {
            lQuery.SQL().Add(QStringLiteral("SELECT a.UF, a.CIDADE, a.BAIRRO, a.TIPO_LOGRADOURO, a.LOGRADOURO, "
                                            "a.LOGRADOURO_COMPLETO, a.CEP, a.COMPLEMENTO, a.NOME, a.CHAVE_CONSULTA"));
            lQuery.SQL().Add(QStringLiteral("FROM CEPS a"));
            // Cast so that a text longer than the directory's column is simply not found.
            lQuery.SQL().Add(QStringLiteral("WHERE a.CEP = CAST(:CEP AS VARCHAR(100))"));
        } else {
            lQuery.SQL().Add(QStringLiteral("select"));
            lQuery.SQL().Add(QStringLiteral("  T.ABREV TIPO_LOGRADOURO,"));
            lQuery.SQL().Add(QStringLiteral("  M.NOME  LOGRADOURO,"));
            lQuery.SQL().Add(QStringLiteral("  B.NOME  Bairro,"));
            lQuery.SQL().Add(QStringLiteral("  L.NOME  Cidade,"));
            lQuery.SQL().Add(QStringLiteral("  L.UF"));
            lQuery.SQL().Add(QStringLiteral("from MAIN M"));
            lQuery.SQL().Add(QStringLiteral("inner join LOCALIDADES L on (M.LOCALIDADE = L.CODIGO)"));
            lQuery.SQL().Add(QStringLiteral("inner join BAIRROS     B on (B.LOCALIDADE = M.LOCALIDADE"));
            // The district code is the sum of the street's start and end codes.
            lQuery.SQL().Add(QStringLiteral("                         and B.CODIGO = (M.CODIGO_BAIRRO_INI + M.CODIGO_BAIRRO_FIM))"));
            lQuery.SQL().Add(QStringLiteral("inner join TIPO        T on (T.CODIGO = M.CODIGO_TIPO)"));
            lQuery.SQL().Add(QStringLiteral("where M.CEP = :CEP"));
        }
        // Bound in both layouts: a quote in the CEP is part of the value, never of the statement.
        lQuery.ParamByName(QStringLiteral("CEP")).SetAsString(pCEP);
        lQuery.Open();
        if (!lQuery.Eof()) {
            lEndereco.Tipo = lQuery.FieldByName(QStringLiteral("TIPO_LOGRADOURO")).AsString();
            lEndereco.Endereco = lQuery.FieldByName(QStringLiteral("LOGRADOURO")).AsString();
            lEndereco.Bairro = lQuery.FieldByName(QStringLiteral("Bairro")).AsString();
            lEndereco.Cidade = TPZ_String::SemAcento(lQuery.FieldByName(QStringLiteral("Cidade")).AsString());
            lEndereco.UF = lQuery.FieldByName(QStringLiteral("UF")).AsString();
        }
        lQuery.Close();
        lTrans->Commit();
    } catch (...) {
        lTrans->Rollback();
        throw;
    }
    return lEndereco;
}
