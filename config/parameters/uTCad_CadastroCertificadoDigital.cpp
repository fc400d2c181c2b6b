#include "config/parameters/uTCad_CadastroCertificadoDigital.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TFieldHelper.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "config/TSysCfgSegredo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

namespace {

using TFieldHelper::Recusar;

enum class TPfx { Valido, NaoPfx, SenhaErrada };

// Opens the file's MAC with the password: the content is a PKCS#12 and the
// password is its own. The key itself is not decrypted here.
TPfx ConferirPfx(const QByteArray &pDados, const QByteArray &pSenha)
{
    TPZ_Criptografia::InicializarProvedoresOpenSSL();
    BIO *b = BIO_new_mem_buf(pDados.constData(), int(pDados.size()));
    PKCS12 *p = b ? d2i_PKCS12_bio(b, nullptr) : nullptr;
    BIO_free(b);
    if (!p) {
        ERR_clear_error();
        return TPfx::NaoPfx;
    }
    const bool lSenha = PKCS12_mac_present(p)
                            ? PKCS12_verify_mac(p, pSenha.constData(), int(pSenha.size())) == 1
                            : true;
    PKCS12_free(p);
    ERR_clear_error();
    return lSenha ? TPfx::Valido : TPfx::SenhaErrada;
}

}  // namespace

const QStringList &TCad_CadastroCertificadoDigital::Tipos()
{
    static const QStringList l{QStringLiteral("Sim"), QStringLiteral("Não (usar A1 em arquivo .pfx)")};
    return l;
}

const QStringList &TCad_CadastroCertificadoDigital::Modelos()
{
    static const QStringList l{QStringLiteral("Não informado"), QStringLiteral("A1"), QStringLiteral("A3")};
    return l;
}

QString TCad_CadastroCertificadoDigital::SenhaDe(const QString &pArmazenado)
{
    if (pArmazenado.isEmpty())
        return QString();
    if (TSysCfgSegredo::Protegido(pArmazenado))
        return TSysCfgSegredo::Ler(pArmazenado, QStringLiteral("senha do certificado digital"));
    // The character shift older installations stored is its own inverse.
    return FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(pArmazenado)));
}

void TCad_CadastroCertificadoDigital::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_EMPRESA"), S("ID")});
    DefTabela().TableName = S("CADASTRO_CERT_DIGITAL");
    DefTabela().Generator = S("GEN_CADASTRO_CERT_DIGITAL");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("FK_EMPRESA");
    DefTabela().FieldKeyDetail = S("FK_EMPRESA");
    DefTabela().SQL_Select = QStringLiteral("select a.*,\r(case when (a.TIPO = 0)\r   then a.NFE_CERTIFICADO_NRO_SERIE\r"
                                            "   else a.PATH\r end) as CERTIFICADO\rfrom CADASTRO_CERT_DIGITAL a\r"
                                            "where a.FK_EMPRESA = :FK_EMPRESA");
}

void TCad_CadastroCertificadoDigital::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Not a column: the select computes it, and the change rule keeps it current.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        if (!d->FieldDefs().Find(S("CERTIFICADO")))
            d->FieldDefs().Add(S("CERTIFICADO"), ftString, 300);
    };
}

void TCad_CadastroCertificadoDigital::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"TIPO", "MODELO", "PASSWORD"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const char *c : {"PATH", "NFE_CERTIFICADO_NRO_SERIE", "TIPO"})
        Campo(S(c))->OnChange = [this](TField *Sender) { CertificadoChange(Sender); };
}

bool TCad_CadastroCertificadoDigital::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TCad_CadastroCertificadoDigital::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("TIPO"))->SetAsInteger(1);
    d->FieldByName(S("MODELO"))->SetAsInteger(0);
}

void TCad_CadastroCertificadoDigital::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lTipo = d->FieldByName(S("TIPO"));
    TField *lPath = d->FieldByName(S("PATH"));
    TField *lSenha = d->FieldByName(S("PASSWORD"));
    const bool lArquivo = !lTipo->IsNull() && lTipo->AsInteger() == 1;
    if (lArquivo) {
        if (Vazio(lPath))
            Recusar(lPath, QStringLiteral("Você precisa definir o caminho do arquivo!"));
        if (lSenha->IsNull() || SenhaDe(lSenha->AsString()).trimmed().isEmpty())
            Recusar(lSenha, QStringLiteral("Você precisa definir a senha do certificado!"));
        if (!QFileInfo::exists(lPath->AsString().trimmed()))
            Recusar(lPath, QStringLiteral("Certificado não encontrado no caminho especificado. Não foi possível "
                                          "carregá-lo no banco de dados!"));
    } else if (!lTipo->IsNull() && lTipo->AsInteger() == 0) {
        TField *lSerie = d->FieldByName(S("NFE_CERTIFICADO_NRO_SERIE"));
        if (Vazio(lSerie))
            Recusar(lSerie, QStringLiteral("Você precisa definir o Nro de serie do certificado!"));
    }
    if (!lArquivo || Vazio(lPath))
        return;
    const QString lCaminho = lPath->AsString().trimmed();
    QByteArray lDados;
    QString lMD5;
    try {
        QFile f(lCaminho);
        if (!f.open(QIODevice::ReadOnly))
            throw TExceptionErroInterno(f.errorString());
        lDados = f.readAll();
        lMD5 = TPZ_Criptografia::GetMD5Arquivo(lCaminho);
    } catch (const std::exception &) {
        Recusar(lPath, QStringLiteral("Não foi possível carregar o certificado no caminho indicado!"));
    }
    // A file that is not a certificate, or another password, would only fail at the first signature.
    QByteArray lClara = SenhaDe(lSenha->AsString()).toUtf8();
    const TPfx lPfx = ConferirPfx(lDados, lClara);
    lClara.fill('\0');
    if (lPfx == TPfx::NaoPfx)
        Recusar(lPath, QStringLiteral("O arquivo indicado não é um certificado A1 (arquivo .pfx/PKCS#12)!"));
    if (lPfx == TPfx::SenhaErrada)
        Recusar(lSenha, QStringLiteral("A senha informada não abre o certificado!"));
    d->FieldByName(S("CERTIFICADO_BLOB"))->SetAsBytes(lDados);
    d->FieldByName(S("CERTIFICADO_MD5"))->SetAsString(lMD5);
    d->FieldByName(S("DATA_VENCIMENTO"))->Clear();
}

void TCad_CadastroCertificadoDigital::CertificadoChange(TField *)
{
    if (!Navegando())
        return;
    TDataSet *d = DtSet();
    TField *lTipo = d->FieldByName(S("TIPO"));
    TField *lSerie = d->FieldByName(S("NFE_CERTIFICADO_NRO_SERIE"));
    TField *lPath = d->FieldByName(S("PATH"));
    const bool lLoja = !lTipo->IsNull() && lTipo->AsInteger() == 0;
    TField *lCertificado = d->FieldByName(S("CERTIFICADO"));
    lCertificado->SetAsVariant(lLoja ? lSerie->AsVariant() : lPath->AsVariant());
    TField *lVencimento = d->FieldByName(S("DATA_VENCIMENTO"));
    const auto Igual = [](TField *f) {
        const Variant a = f->OldValue();
        return a.IsNull() == f->IsNull() && (f->IsNull() || a.AsString() == f->AsString());
    };
    if (d->State() == dsEdit && Igual(lTipo) && Igual(lSerie) && Igual(lPath)) {
        const Variant v = DefTabela().DataBase->GetLookup(d->FieldByName(S("ID"))->AsVariant(), S("ID"),
                                                          S("CADASTRO_CERT_DIGITAL"), S("DATA_VENCIMENTO"), QString(),
                                                          nullptr, false);
        if (!v.IsNull() && !v.IsEmpty())
            lVencimento->SetAsVariant(v);
        return;
    }
    lVencimento->Clear();
}

void TCad_CadastroCertificadoDigital::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("PASSWORD")) {
        Text = SenhaDe(Sender->AsString());
        return;
    }
    const QStringList &l = n == QLatin1String("TIPO") ? Tipos() : Modelos();
    const int i = Sender->AsInteger();
    if (i >= 0 && i < l.size())
        Text = l.at(i);
}

void TCad_CadastroCertificadoDigital::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("PASSWORD"))
        Sender->SetAsString(TSysCfgSegredo::Proteger(Text));
    else
        Sender->SetAsInteger(int((n == QLatin1String("TIPO") ? Tipos() : Modelos()).indexOf(Text)));
}
