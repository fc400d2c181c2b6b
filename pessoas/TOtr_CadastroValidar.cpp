/*
 * Checks whether a party's registration is complete enough for a document and gives the operator a
 * chance to complete it. Validar reads the party with its billing address in one transaction and
 * collects a flag for each failed test instead of stopping at the first. Verificar runs that check
 * and then either throws or warns, calls the installed dialog and checks again. The two report in
 * opposite senses: Validar returns true when complete, Verificar when still incomplete.
 */
#include "pessoas/TOtr_CadastroValidar.h"

#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"

namespace {

// The state has a row in ICMS table 1.
bool TemIcmsUF(TAbsTransaction *t, const QString &pUF)
{
    // Uses the caller's transaction and neither starts nor ends one, so Validar has to have it
    // open.
    TAbsQuery q(t);
    q.SQL().SetText(QStringLiteral("select first 1 ID from ICMS_UF where UF = :UF and FK_ICMS = 1"));
    q.ParamByName(QStringLiteral("UF")).SetAsString(pUF);
    q.Open();
    const bool r = !q.Eof();
    q.Close();
    return r;
}

}  // namespace

bool TOtr_CadastroValidar::Validar(bool pValidarCpfCnpj, bool pValidarEmail)
{
    FCadastroErros = {};
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("select Cad.*, E.LOGRADOURO, E.BAIRRO, E.CIDADE, E.UF, E.FK_UF_MUNICIPIO_IBGE, "
                                       "E.NUMERO, E.FK_PAISES from CADASTRO Cad join CADASTRO_ENDERECO E on "
                                       "E.FK_CADASTRO = Cad.ID and E.TIPO_ENDERECO = 0 where Cad.ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(FCadastroID);
        q.Open();
        // A party without a billing address yields no row: every field reads as empty.
        const bool lTem = !q.Eof();
        // The test of lTem comes first so that no field is read from an empty result. Without a
        // row, name, address, district, country, number and state are all flagged.
        const auto Nulo = [&](const char *c) { return !lTem || Vazio(q.FieldByName(QLatin1String(c))); };
        const auto Texto = [&](const char *c) { return lTem ? q.FieldByName(QLatin1String(c)).AsString().trimmed() : QString(); };
        const QString lPessoa = Texto("FISICA_JURIDICA");
        const QString lUF = Texto("UF");
        // A null status passes; only the value 2 is flagged.
        if (lTem && !q.FieldByName(QStringLiteral("STATUS")).IsNull() && q.FieldByName(QStringLiteral("STATUS")).AsInteger() == 2)
            FCadastroErros |= ceStatus;
        if (lTem && lPessoa == QLatin1String("J")
            && !TPZ_Validacao::InscricaoValida(Texto("INSCRICAO_RG"), lUF))
            FCadastroErros |= ceInscricaoEstadual;
        // The length is taken after trimming: 60 characters pass, 61 do not.
        if (Nulo("RAZAO_SOCIAL") || Texto("RAZAO_SOCIAL").size() > 60)
            FCadastroErros |= ceRazaoSocial;
        if (Nulo("LOGRADOURO"))
            FCadastroErros |= ceEndereco;
        if (Nulo("BAIRRO"))
            FCadastroErros |= ceBairro;
        // Only null counts as missing for the country and, below, the number, so a stored 0 is
        // accepted.
        if (!lTem || q.FieldByName(QStringLiteral("FK_PAISES")).IsNull())
            FCadastroErros |= cePais;
        if (!lTem || q.FieldByName(QStringLiteral("NUMERO")).IsNull())
            FCadastroErros |= ceNumero;
        if (pValidarEmail && !T_EMail::ValidarEmail(Texto("E_MAIL")))
            FCadastroErros |= ceEmail;
        if (lUF.isEmpty() || !TemIcmsUF(t, lUF))
            FCadastroErros |= ceUF;
        // Parties with state EX skip the document, city and regime tests, and so does everyone
        // when pValidarCpfCnpj is false. The state test above still applies to EX.
        if (lUF != QLatin1String("EX") && pValidarCpfCnpj) {
            if (!TPZ_Validacao::CNPJ_CPF_Valido(Texto("CNPJ_CPF")))
                FCadastroErros |= ceCNPJ;
            if (Nulo("CIDADE") || !lTem || q.FieldByName(QStringLiteral("FK_UF_MUNICIPIO_IBGE")).IsNull())
                FCadastroErros |= ceCidade;
            // A null regime is read as 0, which falls outside 1 to 4 and is flagged for legal
            // persons.
            const int lRegime = lTem && !q.FieldByName(QStringLiteral("REGIME_APURACAO_ICMS")).IsNull()
                                    ? q.FieldByName(QStringLiteral("REGIME_APURACAO_ICMS")).AsInteger()
                                    : 0;
            if (lPessoa == QLatin1String("J") && (lRegime < 1 || lRegime > 4))
                FCadastroErros |= ceRegimeApuracao;
        }
        q.Close();
        t->Commit();
    } catch (...) {
        // Ends the transaction before the exception goes on to the caller.
        t->Rollback();
        throw;
    }
    return FCadastroErros == TCadastroErros();
}

TCad_CadastroAlterar::TCompletar &TCad_CadastroAlterar::Completar()
{
    // Returned by reference, so assigning to the result installs the dialog; until then it is
    // empty and tests false.
    static TCompletar lCompletar;
    return lCompletar;
}

bool TCad_CadastroAlterar::Verificar(qint32 pCadastroID, bool pValidarCpfCnpj, int pOrigemPedido, bool pHideModalShowRaise)
{
    const bool lEmail = pOrigemPedido != 2 && pOrigemPedido != 8;
    // Each call creates a new validator and reads the database again, so the second check sees
    // what the dialog saved.
    const auto Checar = [&](TCadastroErros &pErros) {
        std::unique_ptr<TOtr_CadastroValidar> v(TBase::Create<TOtr_CadastroValidar>(nullptr));
        v->SetCadastroID(pCadastroID);
        const bool lOk = v->Validar(pValidarCpfCnpj, lEmail);
        pErros = v->CadastroErros();
        return lOk;
    };
    TCadastroErros lErros;
    if (Checar(lErros))
        return false;
    // Callers that ask for the exception get neither the message nor the dialog.
    if (pHideModalShowRaise)
        throw TExceptionValidacao(QStringLiteral("Cadastro incompleto!"));
    TPortaMensagem::Avisar(QStringLiteral("Por favor preencha os campos em vermelho !"));
    if (Completar())
        Completar()(pCadastroID, lErros);
    // With no dialog installed nothing has been completed in between, so the party normally still
    // counts as incomplete.
    return !Checar(lErros);
}
