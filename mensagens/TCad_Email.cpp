#include "mensagens/TCad_Email.h"

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "TPortaMensagem.h"
#include "config/TSysCfgSegredo.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"

namespace {

const QStringList *ListaDoCampo(const QString &pCampo)
{
    if (pCampo == QLatin1String("PRIORIDADE"))
        return &TCad_Email::TextosPrioridade();
    if (pCampo == QLatin1String("FORMATO"))
        return &TCad_Email::TextosFormato();
    if (pCampo == QLatin1String("TIPO_AUTENTICACAO"))
        return &TCad_Email::TextosAutenticacao();
    if (pCampo == QLatin1String("TIPO_OAUTH"))
        return &TCad_Email::TextosProvedor();
    return nullptr;
}

bool SemCodigo(TField *f)
{
    return f->IsNull() || f->AsInteger() < 0;
}

bool CampoVazio(TField *f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

// A warning, and the save stops without an error box of its own.
[[noreturn]] void Recusar(const QString &pAviso)
{
    TPortaMensagem::Avisar(pAviso);
    throw EAbort(QString());
}

}  // namespace

const QStringList &TCad_Email::TextosPrioridade()
{
    static const QStringList l = {S("Urgente"), S("Alta"), S("Normal"), S("Média"), S("Baixa")};
    return l;
}

const QStringList &TCad_Email::TextosFormato()
{
    static const QStringList l = {S("Texto"), S("HTML"), S("Texto/HTML")};
    return l;
}

const QStringList &TCad_Email::TextosAutenticacao()
{
    static const QStringList l = {S("Nenhuma"), S("Padrão"), S("SASL"), S("TLS"), S("OAuth 2.0")};
    return l;
}

const QStringList &TCad_Email::TextosProvedor()
{
    static const QStringList l = {S("Outlook"), S("GMail")};
    return l;
}

void TCad_Email::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = S("EMAIL");
    DefTabela().Generator = S("GEN_EMAIL");
    DefTabela().GeneratorField = S("ID");
    SetPrimaryKeys({S("ID")});
    DefTabela().SQL_Select = S("select * from EMAIL where EMAIL.ID = :ID");
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_SYS_USUARIO"), S("LKP_USUARIO"), ftString, 30,
              S("status = 0"));
}

void TCad_Email::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    DtSet()->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    for (const char *n : {"PRIORIDADE", "FORMATO", "TIPO_AUTENTICACAO", "TIPO_OAUTH"}) {
        TField *f = DtSet()->FieldByName(S(n));
        const QStringList *lLista = ListaDoCampo(S(n));
        f->OnGetText = [lLista](TField *Sender, QString &Text, bool) {
            const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
            Text = i >= 0 && i < lLista->size() ? lLista->at(i) : QString();
        };
        f->OnSetText = [lLista](TField *Sender, const QString &Text) {
            if (Text.trimmed().isEmpty())
                Sender->Clear();
            else
                Sender->SetAsInteger(int(lLista->indexOf(Text)));
        };
    }
    // The stored password never reaches a control: it reads as nothing, and a
    // typed one goes in sealed.
    TField *lSenha = DtSet()->FieldByName(S("SENHA"));
    lSenha->OnGetText = [](TField *, QString &Text, bool) { Text.clear(); };
    lSenha->OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.trimmed().isEmpty())
            Sender->Clear();
        else
            Sender->SetAsString(TSysCfgSegredo::Proteger(Text));
    };
}

void TCad_Email::DataSetNewRecord()
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    const auto F = [this](const char *n) { return DtSet()->FieldByName(S(n)); };
    F("COPIA_EMPRESA")->SetAsString(S("N"));
    // A new account starts as most servers want it: authenticated over TLS on
    // the submission port, normal priority, text with an HTML part.
    F("COM_AUTENTICACAO")->SetAsString(S("S"));
    F("TIPO_AUTENTICACAO")->SetAsInteger(EmailAut_TLS);
    F("PORTA")->SetAsInteger(587);
    F("PRIORIDADE")->SetAsInteger(EmailPr_Normal);
    F("FORMATO")->SetAsInteger(EmailFor_TEXTO_HTML);
}

void TCad_Email::DefinirSenha(const QString &pSenha)
{
    if (pSenha.trimmed().isEmpty())
        return;
    DtSet()->FieldByName(S("SENHA"))->SetText(pSenha);
}

void TCad_Email::DefinirTokens(const QString &pAccessToken, const QString &pRefreshToken)
{
    const auto lSelar = [this](const char *n, const QString &v) {
        TField *f = DtSet()->FieldByName(S(n));
        if (v.isEmpty())
            f->Clear();
        else
            f->SetAsString(TSysCfgSegredo::Proteger(v));
    };
    lSelar("ACCESS_TOKEN", pAccessToken);
    lSelar("REFRESH_TOKEN", pRefreshToken);
}

bool TCad_Email::Vinculada() const
{
    return DtSet()->Active() && !DtSet()->IsEmpty() && !CampoVazio(DtSet()->FieldByName(S("ACCESS_TOKEN")));
}

void TCad_Email::Tokens(QString &pAccessToken, QString &pRefreshToken) const
{
    const auto L = [this](const char *n) {
        TField *f = DtSet()->FieldByName(S(n));
        return f->IsNull() ? QString() : TSysCfgSegredo::Ler(f->AsString(), S("EMAIL.") + S(n));
    };
    pAccessToken = L("ACCESS_TOKEN");
    pRefreshToken = L("REFRESH_TOKEN");
}

QString TCad_Email::HtmlTeste()
{
    return S("<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"UTF-8\"><title>Email de Teste</title></head>"
             "<body><h1>Teste de E-mail com HTML</h1><p>Esta é uma mensagem de teste enviada pelo Zelnar.</p>"
             "<p>Se você a recebeu, a conta de e-mail está pronta para o envio.</p><ul><li>Conta vinculada</li>"
             "<li>Envio pela API do provedor</li><li>Formato HTML</li></ul>"
             "<p><a href=\"https://www.example.com\">Site de exemplo</a></p></body></html>");
}

int TCad_Email::ProvedorDoEndereco(const QString &pEmail)
{
    const QString e = pEmail.toLower();
    for (const char *d : {"@hotmail.", "@outlook.", "@live.", "@msn."})
        if (e.contains(QLatin1String(d)))
            return 0;
    if (e.contains(QLatin1String("@gmail.")))
        return 1;
    return -1;
}

bool TCad_Email::PadraoNFe(qint32 pEmailID)
{
    return !TBaseDadosPadrao::BD()
                ->GetLookup(Variant(pEmailID), S("FK_EMAIL_NFE"), S("PARAMETROS_IMPRESSO"), S("FK_EMAIL_NFE"), QString(),
                            nullptr, false)
                .IsNull();
}

void TCad_Email::DataSetBeforePost()
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [this](const char *n) { return DtSet()->FieldByName(S(n)); };
    ExigirCampo(F("REPOSITORIO"), S("Informe o caminho do repositório"));
    ExigirCampo(F("COM_AUTENTICACAO"), S("Informe se há autenticação no servidor"));
    if (F("COM_AUTENTICACAO")->AsString() == QLatin1String("S") && SemCodigo(F("TIPO_AUTENTICACAO")))
        Recusar(S("Informe o tipo da autenticação"));
    if (!F("TIPO_AUTENTICACAO")->IsNull() && F("TIPO_AUTENTICACAO")->AsInteger() == cOAuth) {
        // The mailbox needs no SMTP login: the columns carry a marker.
        F("USUARIO")->SetAsString(S("OAUTH"));
        F("PROVEDOR")->SetAsString(S("OAUTH"));
        F("SENHA")->SetText(S("OAUTH"));
    } else {
        ExigirCampo(F("PROVEDOR"), S("Informe o smtp do provedor"));
        ExigirCampo(F("PORTA"), S("Informe a porta"));
        ExigirCampo(F("USUARIO"), S("Informe o usuário"));
        ExigirCampo(F("SENHA"), S("Informe a senha"));
        ExigirCampo(F("EMAIL"), S("Informe o E-mail"));
    }
    if (SemCodigo(F("PRIORIDADE")))
        Recusar(S("Informe a prioridade"));
    if (SemCodigo(F("FORMATO")))
        Recusar(S("Informe o formato"));
    if (CampoVazio(F("ASSUNTO")))
        Recusar(S("Informe o assunto"));
    if (CampoVazio(F("NOME")))
        Recusar(S("Informe o nome"));
}

QString TCns_Email::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return S("select * from EMAIL") + (lFiltro.isEmpty() ? QString() : S("\rwhere ") + lFiltro) + S("\rorder by ID");
}

QString TCns_Email::RetornaFiltro()
{
    QString lFiltro;
    if (FId != 0)
        TPZ_DataBase::FiltraNro(lFiltro, S("ID"), double(FId), Igual);
    if (!FNome.isEmpty())
        TPZ_DataBase::FiltraStr(lFiltro, S("NOME"), FNome, Contem);
    if (!FFiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(lFiltro, FFiltroPadrao, {S("ID"), S("NOME")}, {IgualA, Contem});
    return lFiltro;
}

void TCns_Email::LimpaFiltro()
{
    FId = 0;
    FNome.clear();
    FFiltroPadrao.clear();
}
