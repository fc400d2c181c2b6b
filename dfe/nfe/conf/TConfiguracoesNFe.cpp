#include "TConfiguracoesNFe.h"

#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "dznConversao.h"
#include "uT_TipoComumChaveOculta.h"

#include <QDir>

namespace {

const QChar kSeparador = QLatin1Char('/');

void GravarBool(TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, bool AValor)
{
    AIni.WriteString(ASecao, AChave, AValor ? QStringLiteral("1") : QStringLiteral("0"));
}

void GravarInt(TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, int AValor)
{
    AIni.WriteString(ASecao, AChave, QString::number(AValor));
}

// An ordinal outside the enumeration keeps the current value: a model or version that does not
// exist would otherwise reach the writer and the folder rules.
template <typename E>
E LerEnumerado(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, E AAtual, E AUltimo)
{
    const int v = AIni.ReadInteger(ASecao, AChave, int(AAtual));
    return v >= 0 && v <= int(AUltimo) ? E(v) : AAtual;
}

QString NomeModelo(int AModelo)
{
    switch (AModelo) {
    case 55:
        return QStringLiteral("NFe");
    case 65:
        return QStringLiteral("NFCe");
    default:
        return QString();
    }
}

// The CSC is written enciphered under the settings' INI key or, without one, under the
// installation's credentials key; it never reaches the file in clear. The INI key may be of
// any length: its digest gives the cipher the key size it needs.
QString ChaveCSC(const TConfiguracoes &AConf)
{
    const QByteArray chave = AConf.ChaveCryptINI();
    if (chave.trimmed().isEmpty())
        return GetChaveOcultaCredenciais();
    return QString::fromLatin1(TPZ_Criptografia::ResumoSHA256(chave).toHex());
}

} // namespace

// ---------------------------------------------------------------- TGeralConfNFe

TGeralConfNFe::TGeralConfNFe(TConfiguracoes *AConfiguracoes) : TGeralConf(AConfiguracoes) {}

void TGeralConfNFe::SetModeloDF(TdznModeloDF AValue)
{
    FModeloDF = AValue;
    FModeloDFCodigo = ModeloDFToStr(AValue).toInt();
}

void TGeralConfNFe::SetIdCSC(const QString &AValue)
{
    if (AValue == FIdCSC)
        return;
    bool ok = false;
    const int id = AValue.trimmed().toInt(&ok);
    FIdCSC = QString::number(ok ? id : 0).trimmed().rightJustified(6, QLatin1Char('0'), true);
}

void TGeralConfNFe::SetCSC(const QString &AValue)
{
    if (AValue != FCSC)
        FCSC = AValue.trimmed();
}

void TGeralConfNFe::Assign(const TGeralConf &DeGeralConf)
{
    TGeralConf::Assign(DeGeralConf);
    const auto *De = dynamic_cast<const TGeralConfNFe *>(&DeGeralConf);
    if (!De)
        return;
    SetModeloDF(De->FModeloDF);
    SetVersaoDF(De->FVersaoDF);
    FAtualizarXMLCancelado = De->FAtualizarXMLCancelado;
    SetIdCSC(De->FIdCSC);
    SetCSC(De->FCSC);
    FVersaoQRCode = De->FVersaoQRCode;
    FCamposFatObrigatorios = De->FCamposFatObrigatorios;
    FForcarGerarTagRejeicao938 = De->FForcarGerarTagRejeicao938;
    FForcarGerarTagRejeicao906 = De->FForcarGerarTagRejeicao906;
}

void TGeralConfNFe::GravarIni(TCustomIniFile &AIni) const
{
    AIni.SetSomenteDono(true);  // the CSC
    TGeralConf::GravarIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    AIni.WriteString(s, QStringLiteral("IdCSC"), FIdCSC);
    AIni.WriteString(s, QStringLiteral("CSC"),
                     FCSC.isEmpty() ? QString() : ProtegerSegredoConf(FCSC.toUtf8(), ChaveCSC(*Configuracoes())));
    GravarInt(AIni, s, QStringLiteral("ModeloDF"), FModeloDF);
    GravarInt(AIni, s, QStringLiteral("VersaoDF"), FVersaoDF);
    GravarBool(AIni, s, QStringLiteral("AtualizarXMLCancelado"), FAtualizarXMLCancelado);
    GravarInt(AIni, s, QStringLiteral("VersaoQRCode"), FVersaoQRCode);
    GravarBool(AIni, s, QStringLiteral("CamposFatObrigatorios"), FCamposFatObrigatorios);
    GravarInt(AIni, s, QStringLiteral("TagNT2018005"), FForcarGerarTagRejeicao938);
    GravarInt(AIni, s, QStringLiteral("ForcarGerarTagRejeicao906"), FForcarGerarTagRejeicao906);
}

void TGeralConfNFe::LerIni(const TCustomIniFile &AIni)
{
    TGeralConf::LerIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    SetIdCSC(AIni.ReadString(s, QStringLiteral("IdCSC"), FIdCSC));
    // Only the enciphered form is taken: a value in clear, or none, keeps the current code.
    const QString csc = AIni.ReadString(s, QStringLiteral("CSC"), QString()).trimmed();
    if (csc.isEmpty() && AIni.ValueExists(s, QStringLiteral("CSC"))) {
        SetCSC(QString());
    } else if (const QByteArray valor = QByteArray::fromBase64(csc.toLatin1()); SegredoConfProtegido(valor)) {
        QByteArray segredo;
        DesprotegerSegredoConf(valor, ChaveCSC(*Configuracoes()), segredo);
        SetCSC(QString::fromUtf8(segredo));
    }
    SetModeloDF(LerEnumerado(AIni, s, QStringLiteral("ModeloDF"), FModeloDF, moNFCe));
    SetVersaoDF(LerEnumerado(AIni, s, QStringLiteral("VersaoDF"), FVersaoDF, ve400));
    FAtualizarXMLCancelado = AIni.ReadBool(s, QStringLiteral("AtualizarXMLCancelado"), FAtualizarXMLCancelado);
    FVersaoQRCode = LerEnumerado(AIni, s, QStringLiteral("VersaoQRCode"), FVersaoQRCode, veqr300);
    FCamposFatObrigatorios = AIni.ReadBool(s, QStringLiteral("CamposFatObrigatorios"), FCamposFatObrigatorios);
    FForcarGerarTagRejeicao938 =
        LerEnumerado(AIni, s, QStringLiteral("TagNT2018005"), FForcarGerarTagRejeicao938, fgtSempre);
    FForcarGerarTagRejeicao906 =
        LerEnumerado(AIni, s, QStringLiteral("ForcarGerarTagRejeicao906"), FForcarGerarTagRejeicao906, fgtSempre);
}

// ---------------------------------------------------------------- TArquivosConfNFe

TArquivosConfNFe::TArquivosConfNFe(TConfiguracoes *AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

void TArquivosConfNFe::Assign(TArquivosConf &DeArquivosConf)
{
    TArquivosConf::Assign(DeArquivosConf);
    const auto *De = dynamic_cast<const TArquivosConfNFe *>(&DeArquivosConf);
    if (!De)
        return;
    FEmissaoPathNFe = De->FEmissaoPathNFe;
    FSalvarEvento = De->FSalvarEvento;
    FSalvarApenasNFeProcessadas = De->FSalvarApenasNFeProcessadas;
    FNormatizarMunicipios = De->FNormatizarMunicipios;
    FPathNFe = De->FPathNFe;
    FPathInu = De->FPathInu;
    FPathEvento = De->FPathEvento;
    FPathArquivoMunicipios = De->FPathArquivoMunicipios;
}

void TArquivosConfNFe::GravarIni(TCustomIniFile &AIni)
{
    TArquivosConf::GravarIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    GravarBool(AIni, s, QStringLiteral("SalvarEvento"), FSalvarEvento);
    GravarBool(AIni, s, QStringLiteral("SalvarApenasNFeProcessadas"), FSalvarApenasNFeProcessadas);
    GravarBool(AIni, s, QStringLiteral("EmissaoPathNFe"), FEmissaoPathNFe);
    GravarBool(AIni, s, QStringLiteral("NormatizarMunicipios"), FNormatizarMunicipios);
    AIni.WriteString(s, QStringLiteral("PathNFe"), FPathNFe);
    AIni.WriteString(s, QStringLiteral("PathInu"), FPathInu);
    AIni.WriteString(s, QStringLiteral("PathEvento"), FPathEvento);
    AIni.WriteString(s, QStringLiteral("PathArquivoMunicipios"), FPathArquivoMunicipios);
}

void TArquivosConfNFe::LerIni(const TCustomIniFile &AIni)
{
    TArquivosConf::LerIni(AIni);
    const QString s = Configuracoes()->SessaoIni();
    FSalvarEvento = AIni.ReadBool(s, QStringLiteral("SalvarEvento"), FSalvarEvento);
    FSalvarApenasNFeProcessadas =
        AIni.ReadBool(s, QStringLiteral("SalvarApenasNFeProcessadas"), FSalvarApenasNFeProcessadas);
    FEmissaoPathNFe = AIni.ReadBool(s, QStringLiteral("EmissaoPathNFe"), FEmissaoPathNFe);
    FNormatizarMunicipios = AIni.ReadBool(s, QStringLiteral("NormatizarMunicipios"), FNormatizarMunicipios);
    FPathNFe = AIni.ReadString(s, QStringLiteral("PathNFe"), FPathNFe);
    FPathInu = AIni.ReadString(s, QStringLiteral("PathInu"), FPathInu);
    FPathEvento = AIni.ReadString(s, QStringLiteral("PathEvento"), FPathEvento);
    FPathArquivoMunicipios = AIni.ReadString(s, QStringLiteral("PathArquivoMunicipios"), FPathArquivoMunicipios);
}

QString TArquivosConfNFe::GetPathNFe(TDateTime Data, const QString &CNPJ, const QString &IE, int Modelo)
{
    QString nome = NomeModelo(Modelo);
    if (Modelo == 0) {
        TDOZuDFeDono *dono = Configuracoes() ? Configuracoes()->Owner() : nullptr;
        nome = dono ? dono->GetNomeModeloDFe() : QStringLiteral("NFe");
    }
    return GetPath(FPathNFe, nome, CNPJ, IE, Data, nome);
}

QString TArquivosConfNFe::GetPathInu(const QString &CNPJ, const QString &IE, const QString &ModeloDescr)
{
    return GetPath(FPathInu, QStringLiteral("Inu"), CNPJ, IE, 0, ModeloDescr);
}

QString TArquivosConfNFe::GetPathEvento(TDOZuTipoEvento tipoEvento, const QString &CNPJ, const QString &IE,
                                        TDateTime Data)
{
    QString dir = GetPath(FPathEvento, QStringLiteral("Evento"), CNPJ, IE, Data, QString());
    if (!AdicionarLiteral())
        return dir;
    if (!dir.endsWith(kSeparador))
        dir += kSeparador;
    // The event's folder name comes from the event-type table, never from a document.
    dir += PcnTipoEventoParaNome(tipoEvento);
    if (!QDir(dir).exists())
        QDir().mkpath(dir);
    return dir;
}

// ---------------------------------------------------------------- TConfiguracoesNFe

std::unique_ptr<TGeralConf> TConfiguracoesNFe::CreateGeralConf() { return std::make_unique<TGeralConfNFe>(this); }

std::unique_ptr<TWebServicesConf> TConfiguracoesNFe::CreateWebServicesConf()
{
    auto r = TConfiguracoes::CreateWebServicesConf();
    r->SetResourceName(QStringLiteral("DOZuNFeServicos"));
    return r;
}

std::unique_ptr<TArquivosConf> TConfiguracoesNFe::CreateArquivosConf()
{
    return std::make_unique<TArquivosConfNFe>(this);
}
