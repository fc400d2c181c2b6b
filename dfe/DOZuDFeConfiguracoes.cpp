#include "DOZuDFeConfiguracoes.h"

#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "dznConversao.h"
#include "uT_TipoComumChaveOculta.h"

#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace {

const QString kSecaoDFe = QStringLiteral("DFe");
const QString kSecaoProxy = QStringLiteral("Proxy");

// Marks a secret enciphered with the credentials key, so a reader tells it from the
// plain Base64 that older documents hold.
const QByteArray kMarcaProtegido = QByteArrayLiteral("ZLNP1:");

QByteArray Embaralhar(const QByteArray &ADados, const QByteArray &AChave)
{
    return EmbaralharDFeSSL(ADados, AChave);
}

bool ChaveEmBranco(const QByteArray &AChave) { return AChave.trimmed().isEmpty(); }

// The cipher has no integrity of its own: a check value inside tells a wrong key
// from a right one instead of handing back garbage as the password.
QByteArray Verificador(const QByteArray &ASegredo)
{
    return TPZ_Criptografia::ResumoSHA256(ASegredo).toHex().left(16);
}

QString Proteger(const QByteArray &ASegredo) { return ProtegerSegredoConf(ASegredo, GetChaveOcultaCredenciais()); }

// False when the decoded value is not in the protected form.
bool Desproteger(const QByteArray &ADecodificado, QByteArray &ASegredo)
{
    // The key is asked for only when there is something to open: a missing key must not
    // stop the reading of values that are not protected.
    return SegredoConfProtegido(ADecodificado) &&
           DesprotegerSegredoConf(ADecodificado, GetChaveOcultaCredenciais(), ASegredo);
}

// Certificate password, proxy password and CSRT are sealed with the credentials key, an INI
// key or not: the older scramble XORs them with a repeating key, which a known password (or the
// proxy's server name, its key when no INI key was set) gives back. Values in that form still read.
QString GravarSegredo(const QByteArray &ASegredo)
{
    if (ASegredo.isEmpty())
        return QString();
    return Proteger(ASegredo);
}

bool DecodificarBase64(const QString &AValor, QByteArray &ADecodificado)
{
    const auto r = QByteArray::fromBase64Encoding(AValor.trimmed().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    ADecodificado = r.decoded;
    return true;
}

QByteArray LerSegredo(const QString &AValor, const QByteArray &AChaveINI)
{
    QByteArray decodificado;
    if (!DecodificarBase64(AValor, decodificado))
        decodificado = QByteArray::fromBase64(AValor.toLatin1());
    QByteArray segredo;
    if (Desproteger(decodificado, segredo))
        return segredo;
    return AChaveINI.isEmpty() ? decodificado : Embaralhar(decodificado, AChaveINI);
}

bool TextoImprimivel(const QByteArray &ATexto)
{
    if (ATexto.isEmpty())
        return false;
    for (const char c : ATexto)
        if (uchar(c) < 0x21 || uchar(c) > 0x7E)
            return false;
    return true;
}

// Integers in decimal or with a "0x" prefix; anything else keeps the default.
qint64 LerInteiro(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, qint64 APadrao)
{
    const QString s = AIni.ReadString(ASecao, AChave, QString()).trimmed();
    bool ok = false;
    qint64 v = 0;
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toLongLong(&ok, 16);
    else if (s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toLongLong(&ok, 16);
    else
        v = s.toLongLong(&ok, 10);
    return ok ? v : APadrao;
}

int LerInt(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, int APadrao)
{
    return int(LerInteiro(AIni, ASecao, AChave, APadrao));
}

quint32 LerCardinal(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, quint32 APadrao)
{
    return quint32(LerInteiro(AIni, ASecao, AChave, APadrao));
}

bool LerBool(const TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, bool APadrao)
{
    return LerInteiro(AIni, ASecao, AChave, APadrao ? 1 : 0) != 0;
}

void GravarBool(TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, bool AValor)
{
    AIni.WriteString(ASecao, AChave, AValor ? QStringLiteral("1") : QStringLiteral("0"));
}

void GravarInt(TCustomIniFile &AIni, const QString &ASecao, const QString &AChave, qint64 AValor)
{
    AIni.WriteString(ASecao, AChave, QString::number(AValor));
}

} // namespace

bool SegredoConfProtegido(const QByteArray &ADecodificado) { return ADecodificado.startsWith(kMarcaProtegido); }

QString ProtegerSegredoConf(const QByteArray &ASegredo, const QString &AChave)
{
    const QByteArray claro = Verificador(ASegredo) + ':' + ASegredo.toBase64();
    const QString cifrado = TPZ_Criptografia::CriptografarAES256(QString::fromLatin1(claro), AChave);
    return QString::fromLatin1((kMarcaProtegido + cifrado.toLatin1()).toBase64());
}

bool DesprotegerSegredoConf(const QByteArray &ADecodificado, const QString &AChave, QByteArray &ASegredo)
{
    if (!SegredoConfProtegido(ADecodificado))
        return false;
    const QString corpo = QString::fromLatin1(ADecodificado.mid(kMarcaProtegido.size()));
    const auto falha = [] {
        // The cause may quote the data: say only which value failed.
        return EDOZuDFeException(QStringLiteral("Não foi possível decifrar a senha gravada nas configurações"));
    };
    QByteArray claro;
    try {
        claro = TPZ_Criptografia::DescriptografarAES256(corpo, AChave).toLatin1();
    } catch (const EArgumentException &) {
        throw falha();
    }
    const qsizetype sep = claro.indexOf(':');
    if (sep < 0)
        throw falha();
    ASegredo = QByteArray::fromBase64(claro.mid(sep + 1));
    if (Verificador(ASegredo) != claro.left(sep))
        throw falha();
    return true;
}

// ---------------------------------------------------------------- TGeralConf

TGeralConf::TGeralConf(TConfiguracoes *AConfiguracoes) : FConfiguracoes(AConfiguracoes) {}

void TGeralConf::SetSSLLib(TSSLLib AValue)
{
    FRecalcular = false;
    try {
        switch (AValue) {
        case libNone:
            SetSSLCryptLib(cryNone), SetSSLHttpLib(httpNone), SetSSLXmlSignLib(xsNone);
            break;
        case libOpenSSL:
            SetSSLCryptLib(cryOpenSSL), SetSSLHttpLib(httpOpenSSL), SetSSLXmlSignLib(xsLibXml2);
            break;
        case libCapicom:
            SetSSLCryptLib(cryCapicom), SetSSLHttpLib(httpWinINet), SetSSLXmlSignLib(xsMsXmlCapicom);
            break;
        case libCapicomDelphiSoap:
            SetSSLCryptLib(cryCapicom), SetSSLHttpLib(httpIndy), SetSSLXmlSignLib(xsMsXmlCapicom);
            break;
        case libWinCrypt:
            SetSSLCryptLib(cryWinCrypt), SetSSLHttpLib(httpWinHttp), SetSSLXmlSignLib(xsLibXml2);
            break;
        case libCustom:
            break;
        }
    } catch (...) {
        FRecalcular = true;
        throw;
    }
    FRecalcular = true;
    FSSLLib = AValue;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib AValue)
{
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetSSLCryptLib(AValue);
    FSSLCryptLib = AValue;
    if (FRecalcular)
        CalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib AValue)
{
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetSSLHttpLib(AValue);
    FSSLHttpLib = AValue;
    if (FRecalcular)
        CalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib AValue)
{
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetSSLXmlSignLib(AValue);
    FSSLXmlSignLib = AValue;
    if (FRecalcular)
        CalcularSSLLib();
}

void TGeralConf::CalcularSSLLib()
{
    struct Preset {
        TSSLLib lib;
        TSSLCryptLib cry;
        TSSLHttpLib http;
        TSSLXmlSignLib xs;
    };
    // Search order matters: libNone's trio is checked after libOpenSSL's.
    static constexpr Preset kPresets[] = {
        {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
        {libNone, cryNone, httpNone, xsNone},
        {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
        {libCapicomDelphiSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
        {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
    };
    for (const auto &p : kPresets) {
        if (p.cry == FSSLCryptLib && p.http == FSSLHttpLib && p.xs == FSSLXmlSignLib) {
            FSSLLib = p.lib;
            return;
        }
    }
    FSSLLib = libCustom;
}

QString TGeralConf::FormatoAlerta() const
{
    static const char *const kMarcadores[] = {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"};
    for (const char *m : kMarcadores)
        if (FFormatoAlerta.contains(QLatin1String(m)))
            return FFormatoAlerta;
    return QString::fromLatin1(kFormatoAlertaPadrao);
}

void TGeralConf::Assign(const TGeralConf &DeGeralConf)
{
    SetSSLLib(DeGeralConf.SSLLib());
    SetSSLCryptLib(DeGeralConf.SSLCryptLib());
    SetSSLHttpLib(DeGeralConf.SSLHttpLib());
    SetSSLXmlSignLib(DeGeralConf.SSLXmlSignLib());
    FFormaEmissao = DeGeralConf.FFormaEmissao;
    FSalvar = DeGeralConf.FSalvar;
    FExibirErroSchema = DeGeralConf.FExibirErroSchema;
    FFormatoAlerta = DeGeralConf.FormatoAlerta();
    FRetirarAcentos = DeGeralConf.FRetirarAcentos;
    FRetirarEspacos = DeGeralConf.FRetirarEspacos;
    FIdentarXML = DeGeralConf.FIdentarXML;
    FValidarDigest = DeGeralConf.FValidarDigest;
}

void TGeralConf::GravarIni(TCustomIniFile &AIni) const
{
    GravarInt(AIni, kSecaoDFe, QStringLiteral("SSLCryptLib"), FSSLCryptLib);
    GravarInt(AIni, kSecaoDFe, QStringLiteral("SSLHttpLib"), FSSLHttpLib);
    GravarInt(AIni, kSecaoDFe, QStringLiteral("SSLXmlSignLib"), FSSLXmlSignLib);
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    GravarInt(AIni, s, QStringLiteral("FormaEmissao"), FFormaEmissao);
    GravarBool(AIni, s, QStringLiteral("SalvarGer"), FSalvar);
    GravarBool(AIni, s, QStringLiteral("ExibirErroSchema"), FExibirErroSchema);
    AIni.WriteString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    GravarBool(AIni, s, QStringLiteral("RetirarAcentos"), FRetirarAcentos);
    GravarBool(AIni, s, QStringLiteral("RetirarEspacos"), FRetirarEspacos);
    GravarBool(AIni, s, QStringLiteral("IdentarXML"), FIdentarXML);
    GravarBool(AIni, s, QStringLiteral("ValidarDigest"), FValidarDigest);
}

void TGeralConf::LerIni(const TCustomIniFile &AIni)
{
    SetSSLCryptLib(TSSLCryptLib(LerInt(AIni, kSecaoDFe, QStringLiteral("SSLCryptLib"), FSSLCryptLib)));
    SetSSLHttpLib(TSSLHttpLib(LerInt(AIni, kSecaoDFe, QStringLiteral("SSLHttpLib"), FSSLHttpLib)));
    SetSSLXmlSignLib(TSSLXmlSignLib(LerInt(AIni, kSecaoDFe, QStringLiteral("SSLXmlSignLib"), FSSLXmlSignLib)));
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    FFormaEmissao = TDOZuTipoEmissao(LerInt(AIni, s, QStringLiteral("FormaEmissao"), FFormaEmissao));
    FSalvar = LerBool(AIni, s, QStringLiteral("SalvarGer"), FSalvar);
    FExibirErroSchema = LerBool(AIni, s, QStringLiteral("ExibirErroSchema"), FExibirErroSchema);
    FFormatoAlerta = AIni.ReadString(s, QStringLiteral("FormatoAlerta"), FormatoAlerta());
    FRetirarAcentos = LerBool(AIni, s, QStringLiteral("RetirarAcentos"), FRetirarAcentos);
    FRetirarEspacos = LerBool(AIni, s, QStringLiteral("RetirarEspacos"), FRetirarEspacos);
    FIdentarXML = LerBool(AIni, s, QStringLiteral("IdentarXML"), FIdentarXML);
    FValidarDigest = LerBool(AIni, s, QStringLiteral("ValidarDigest"), FValidarDigest);
}

// ---------------------------------------------------------------- TWebServicesConf

TWebServicesConf::TWebServicesConf(TConfiguracoes *AConfiguracoes) : FConfiguracoes(AConfiguracoes) {}

void TWebServicesConf::SetUF(const QString &AValue)
{
    for (int i = 0; i < 27; ++i) {
        if (AValue == QLatin1String(SiglasUF[i])) {
            FUF = AValue;
            FUFCodigo = CodigosUF[i];
            return;
        }
    }
}

void TWebServicesConf::SetProxyHost(const QString &AValue)
{
    if (AValue == FProxyHost)
        return;
    FProxyHost = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetProxyHost(AValue);
}

void TWebServicesConf::SetProxyPort(const QString &AValue)
{
    if (AValue == FProxyPort)
        return;
    FProxyPort = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetProxyPort(AValue);
}

void TWebServicesConf::SetProxyUser(const QString &AValue)
{
    if (AValue == FProxyUser)
        return;
    FProxyUser = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetProxyUser(AValue);
}

void TWebServicesConf::SetProxyPass(const QString &AValue)
{
    if (AValue == FProxyPass)
        return;
    FProxyPass = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetProxyPass(AValue);
}

void TWebServicesConf::SetTentativas(int AValue) { FTentativas = AValue < 1 ? 5 : AValue; }

void TWebServicesConf::SetIntervaloTentativas(quint32 AValue)
{
    FIntervaloTentativas = AValue <= 1000 ? 1000 : AValue;
}

void TWebServicesConf::SetTimeOut(int AValue)
{
    if (AValue == FTimeOut)
        return;
    FTimeOut = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetTimeOut(AValue);
}

void TWebServicesConf::SetTimeOutPorThread(bool AValue)
{
    if (AValue == FTimeOutPorThread)
        return;
    FTimeOutPorThread = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetTimeOutPorThread(AValue);
}

void TWebServicesConf::SetSSLType(TSSLType AValue)
{
    if (AValue == FSSLType)
        return;
    FSSLType = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetSSLType(AValue);
}

void TWebServicesConf::Assign(const TWebServicesConf &DeWebServicesConf)
{
    const TWebServicesConf &De = DeWebServicesConf;
    FResourceName = De.FResourceName;
    FVisualizar = De.FVisualizar;
    SetUF(De.FUF);
    FAmbiente = De.FAmbiente;
    SetProxyHost(De.FProxyHost);
    SetProxyPort(De.FProxyPort);
    SetProxyUser(De.FProxyUser);
    SetProxyPass(De.FProxyPass);
    FAguardarConsultaRet = De.FAguardarConsultaRet;
    SetTentativas(De.FTentativas);
    SetIntervaloTentativas(De.FIntervaloTentativas);
    FAjustaAguardaConsultaRet = De.FAjustaAguardaConsultaRet;
    FSalvar = De.FSalvar;
    FQuebradeLinha = De.FQuebradeLinha;
    SetSSLType(De.FSSLType);
    SetTimeOut(De.FTimeOut);
    SetTimeOutPorThread(De.FTimeOutPorThread);
    FParams.Assign(De.FParams);
    FTimeZoneConf.Assign(&De.FTimeZoneConf);
}

void TWebServicesConf::GravarIni(TCustomIniFile &AIni) const
{
    AIni.SetSomenteDono(true);  // the proxy password
    AIni.WriteString(kSecaoDFe, QStringLiteral("UF"), FUF);
    GravarInt(AIni, kSecaoDFe, QStringLiteral("TimeZone.Modo"), FTimeZoneConf.ModoDeteccao());
    AIni.WriteString(kSecaoDFe, QStringLiteral("TimeZone.Str"), FTimeZoneConf.TimeZoneStr());

    AIni.WriteString(kSecaoProxy, QStringLiteral("Servidor"), FProxyHost);
    AIni.WriteString(kSecaoProxy, QStringLiteral("Porta"), FProxyPort);
    AIni.WriteString(kSecaoProxy, QStringLiteral("Usuario"), FProxyUser);
    // Scrambling with the server name, the older form, would leave the password
    // readable from the same file: without a key it is enciphered instead.
    AIni.WriteString(kSecaoProxy, QStringLiteral("Senha"), GravarSegredo(ToWindows1252(FProxyPass)));

    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    GravarInt(AIni, s, QStringLiteral("Ambiente"), FAmbiente);
    GravarBool(AIni, s, QStringLiteral("SalvarWS"), FSalvar);
    GravarInt(AIni, s, QStringLiteral("Timeout"), FTimeOut);
    GravarBool(AIni, s, QStringLiteral("TimeoutPorThread"), FTimeOutPorThread);
    GravarBool(AIni, s, QStringLiteral("Visualizar"), FVisualizar);
    GravarBool(AIni, s, QStringLiteral("AjustaAguardaConsultaRet"), FAjustaAguardaConsultaRet);
    GravarInt(AIni, s, QStringLiteral("AguardarConsultaRet"), FAguardarConsultaRet);
    GravarInt(AIni, s, QStringLiteral("IntervaloTentativas"), FIntervaloTentativas);
    GravarInt(AIni, s, QStringLiteral("Tentativas"), FTentativas);
    GravarInt(AIni, s, QStringLiteral("SSLType"), FSSLType);
    AIni.WriteString(s, QStringLiteral("QuebradeLinha"), FQuebradeLinha);
}

void TWebServicesConf::LerIni(const TCustomIniFile &AIni, bool ValidarAmbiente)
{
    SetUF(AIni.ReadString(kSecaoDFe, QStringLiteral("UF"), FUF));
    FTimeZoneConf.SetModoDeteccao(
        TTimeZoneModoDeteccao(LerInt(AIni, kSecaoDFe, QStringLiteral("TimeZone.Modo"), FTimeZoneConf.ModoDeteccao())));
    FTimeZoneConf.SetTimeZoneStr(AIni.ReadString(kSecaoDFe, QStringLiteral("TimeZone.Str"), FTimeZoneConf.TimeZoneStr()));

    SetProxyHost(AIni.ReadString(kSecaoProxy, QStringLiteral("Servidor"), FProxyHost));
    SetProxyPort(AIni.ReadString(kSecaoProxy, QStringLiteral("Porta"), FProxyPort));
    SetProxyUser(AIni.ReadString(kSecaoProxy, QStringLiteral("Usuario"), FProxyUser));
    const QString valor = AIni.ReadString(kSecaoProxy, QStringLiteral("Senha"), QString());
    QByteArray decodificado;
    if (!DecodificarBase64(valor, decodificado))
        decodificado = QByteArray::fromBase64(valor.toLatin1());
    QByteArray senha;
    if (!Desproteger(decodificado, senha)) {
        const QByteArray chave = FConfiguracoes->ChaveCryptINI();
        senha = Embaralhar(decodificado, ChaveEmBranco(chave) ? ToWindows1252(FProxyHost) : chave);
    }
    SetProxyPass(FromWindows1252(senha));

    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    const int ambiente = LerInt(AIni, s, QStringLiteral("Ambiente"), FAmbiente);
    if (ValidarAmbiente && ambiente != taProducao && ambiente != taHomologacao)
        throw EDOZuConversaoEnumeradoException(QString::number(ambiente) +
                                               QStringLiteral(" não é valor válido para TDOZuTipoAmbiente"));
    FAmbiente = TDOZuTipoAmbiente(ambiente);
    FSalvar = LerBool(AIni, s, QStringLiteral("SalvarWS"), FSalvar);
    SetTimeOut(LerInt(AIni, s, QStringLiteral("Timeout"), FTimeOut));
    SetTimeOutPorThread(LerBool(AIni, s, QStringLiteral("TimeoutPorThread"), FTimeOutPorThread));
    FVisualizar = LerBool(AIni, s, QStringLiteral("Visualizar"), FVisualizar);
    FAjustaAguardaConsultaRet = LerBool(AIni, s, QStringLiteral("AjustaAguardaConsultaRet"), FAjustaAguardaConsultaRet);
    FAguardarConsultaRet = LerCardinal(AIni, s, QStringLiteral("AguardarConsultaRet"), FAguardarConsultaRet);
    SetIntervaloTentativas(LerCardinal(AIni, s, QStringLiteral("IntervaloTentativas"), FIntervaloTentativas));
    SetTentativas(LerInt(AIni, s, QStringLiteral("Tentativas"), FTentativas));
    SetSSLType(TSSLType(LerInt(AIni, s, QStringLiteral("SSLType"), FSSLType)));
    FQuebradeLinha = AIni.ReadString(s, QStringLiteral("QuebradeLinha"), FQuebradeLinha);
}

QByteArray TWebServicesConf::LerParamsIniServicos()
{
    const QString arquivo = FConfiguracoes->Arquivos().IniServicos().trimmed();
    if (arquivo.isEmpty())
        return QByteArray();
    QFile f(arquivo);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QByteArray TWebServicesConf::LerParamsInterno()
{
    QFile f(QStringLiteral(":/") + FResourceName);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuDFeException(QStringLiteral("Resource %1 not found").arg(FResourceName));
    return f.readAll();
}

void TWebServicesConf::LerParams()
{
    QByteArray dados = LerParamsIniServicos();
    if (dados.isEmpty())
        dados = LerParamsInterno();
    FParams.SetText(FromWindows1252(dados));
}

// ---------------------------------------------------------------- TCertificadosConf

TCertificadosConf::TCertificadosConf(TConfiguracoes *AConfiguracoes) : FConfiguracoes(AConfiguracoes) {}

TCertificadosConf::~TCertificadosConf() { FSenhaEmbaralhada.fill('\0'); }

void TCertificadosConf::SetURLPFX(const QString &AValue)
{
    if (AValue == FURLPFX)
        return;
    FURLPFX = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetURLPFX(AValue);
}

void TCertificadosConf::SetArquivoPFX(const QString &AValue)
{
    if (AValue == FArquivoPFX)
        return;
    FArquivoPFX = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetArquivoPFX(AValue);
}

void TCertificadosConf::SetDadosPFX(const QByteArray &AValue)
{
    if (AValue == FDadosPFX)
        return;
    FDadosPFX = AValue;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetDadosPFX(AValue);
}

void TCertificadosConf::SetNumeroSerie(const QString &AValue)
{
    QString valor = AValue;
    valor.remove(QLatin1Char(' '));
    valor = valor.toUpper().trimmed();
    if (valor == FNumeroSerie)
        return;
    FNumeroSerie = valor;
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetNumeroSerie(valor);
}

QByteArray TCertificadosConf::Senha() const { return Embaralhar(FSenhaEmbaralhada, FChaveSenha); }

void TCertificadosConf::SetSenha(const QByteArray &AValue)
{
    // The same password again keeps its key and is not forwarded a second time.
    if (!FChaveSenha.isEmpty() && Embaralhar(AValue, FChaveSenha) == FSenhaEmbaralhada)
        return;
    FChaveSenha = QTime::currentTime().toString(QStringLiteral("hhmmsszzz")).toLatin1();
    FSenhaEmbaralhada.fill('\0');
    FSenhaEmbaralhada = Embaralhar(AValue, FChaveSenha);
    if (TDFeSSL *ssl = FConfiguracoes->SSL())
        ssl->SetSenha(AValue);
}

void TCertificadosConf::Assign(const TCertificadosConf &DeCertificadosConf)
{
    SetDadosPFX(DeCertificadosConf.FDadosPFX);
    SetSenha(DeCertificadosConf.Senha());
    SetNumeroSerie(DeCertificadosConf.FNumeroSerie);
    SetArquivoPFX(DeCertificadosConf.FArquivoPFX);
    SetURLPFX(DeCertificadosConf.FURLPFX);
    FVerificarValidade = DeCertificadosConf.FVerificarValidade;
}

void TCertificadosConf::GravarIni(TCustomIniFile &AIni) const
{
    AIni.SetSomenteDono(true);  // the certificate and its password
    AIni.WriteString(kSecaoDFe, QStringLiteral("URLPFX"), FURLPFX);
    AIni.WriteString(kSecaoDFe, QStringLiteral("ArquivoPFX"), FArquivoPFX);
    AIni.WriteString(kSecaoDFe, QStringLiteral("DadosPFX"), QString::fromLatin1(FDadosPFX.toBase64()));
    AIni.WriteString(kSecaoDFe, QStringLiteral("Senha"), GravarSegredo(Senha()));
    AIni.WriteString(kSecaoDFe, QStringLiteral("NumeroSerie"), FNumeroSerie);
    GravarBool(AIni, kSecaoDFe, QStringLiteral("VerificarValidade"), FVerificarValidade);
}

void TCertificadosConf::LerIni(const TCustomIniFile &AIni)
{
    SetURLPFX(AIni.ReadString(kSecaoDFe, QStringLiteral("URLPFX"), FURLPFX));
    SetArquivoPFX(AIni.ReadString(kSecaoDFe, QStringLiteral("ArquivoPFX"), FArquivoPFX));
    SetDadosPFX(QByteArray::fromBase64(AIni.ReadString(kSecaoDFe, QStringLiteral("DadosPFX"), QString()).toLatin1()));
    SetSenha(LerSegredo(AIni.ReadString(kSecaoDFe, QStringLiteral("Senha"), QString()), FConfiguracoes->ChaveCryptINI()));
    SetNumeroSerie(AIni.ReadString(kSecaoDFe, QStringLiteral("NumeroSerie"), FNumeroSerie));
    FVerificarValidade = LerBool(AIni, kSecaoDFe, QStringLiteral("VerificarValidade"), FVerificarValidade);
}

// ---------------------------------------------------------------- TRespTecConf

TRespTecConf::TRespTecConf(TConfiguracoes *AConfiguracoes) : FConfiguracoes(AConfiguracoes) {}

void TRespTecConf::Assign(const TRespTecConf &DeRespTecConf)
{
    FIdCSRT = DeRespTecConf.FIdCSRT;
    FCSRT = DeRespTecConf.FCSRT;
}

void TRespTecConf::GravarIni(TCustomIniFile &AIni) const
{
    AIni.SetSomenteDono(true);  // the CSRT
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    GravarInt(AIni, s, QStringLiteral("IdCSRT"), FIdCSRT);
    AIni.WriteString(s, QStringLiteral("CSRT"), GravarSegredo(ToWindows1252(FCSRT)));
}

void TRespTecConf::LerIni(const TCustomIniFile &AIni)
{
    const QString s = FConfiguracoes->SessaoIni();
    if (s.isEmpty())
        return;
    FIdCSRT = LerInt(AIni, s, QStringLiteral("IdCSRT"), FIdCSRT);
    const QString valor = AIni.ReadString(s, QStringLiteral("CSRT"), FCSRT);
    // Older documents may hold the code in clear: a value that does not decode to a
    // printable code is taken as it stands.
    QByteArray decodificado;
    if (DecodificarBase64(valor, decodificado)) {
        QByteArray codigo;
        if (Desproteger(decodificado, codigo)) {
            FCSRT = FromWindows1252(codigo);
            return;
        }
        const QByteArray chave = FConfiguracoes->ChaveCryptINI();
        codigo = chave.isEmpty() ? decodificado : Embaralhar(decodificado, chave);
        if (TextoImprimivel(codigo)) {
            FCSRT = FromWindows1252(codigo);
            return;
        }
    }
    FCSRT = valor;
}

// ---------------------------------------------------------------- TConfiguracoes

TConfiguracoes::TConfiguracoes(TDOZuDFeDono *AOwner) : FOwner(AOwner) {}

TConfiguracoes::~TConfiguracoes()
{
    FGeral.reset();
    FWebServices.reset();
    FCertificados.reset();
    FArquivos.reset();
    FRespTec.reset();
}

void TConfiguracoes::CriarObjetos()
{
    FSessaoIni.clear();
    FChaveCryptINI.clear();
    FGeral = CreateGeralConf();
    FWebServices = CreateWebServicesConf();
    FCertificados = CreateCertificadosConf();
    FArquivos = CreateArquivosConf();
    FRespTec = CreateRespTecConf();
}

TDFeSSL *TConfiguracoes::SSL() const { return FOwner ? FOwner->SSL() : nullptr; }

std::unique_ptr<TGeralConf> TConfiguracoes::CreateGeralConf() { return std::make_unique<TGeralConf>(this); }

std::unique_ptr<TWebServicesConf> TConfiguracoes::CreateWebServicesConf()
{
    return std::make_unique<TWebServicesConf>(this);
}

std::unique_ptr<TCertificadosConf> TConfiguracoes::CreateCertificadosConf()
{
    return std::make_unique<TCertificadosConf>(this);
}

std::unique_ptr<TArquivosConf> TConfiguracoes::CreateArquivosConf() { return std::make_unique<TArquivosConf>(this); }

std::unique_ptr<TRespTecConf> TConfiguracoes::CreateRespTecConf() { return std::make_unique<TRespTecConf>(this); }

void TConfiguracoes::Assign(const TConfiguracoes &DeConfiguracoes)
{
    FGeral->Assign(DeConfiguracoes.Geral());
    FWebServices->Assign(DeConfiguracoes.WebServices());
    FCertificados->Assign(DeConfiguracoes.Certificados());
    FArquivos->Assign(DeConfiguracoes.Arquivos());
    FRespTec->Assign(DeConfiguracoes.RespTec());
}

void TConfiguracoes::GravarIni(TCustomIniFile &AIni) const
{
    FGeral->GravarIni(AIni);
    FWebServices->GravarIni(AIni);
    FCertificados->GravarIni(AIni);
    FArquivos->GravarIni(AIni);
    FRespTec->GravarIni(AIni);
}

void TConfiguracoes::LerIni(const TCustomIniFile &AIni, bool ValidarAmbiente)
{
    FGeral->LerIni(AIni);
    FWebServices->LerIni(AIni, ValidarAmbiente);
    FCertificados->LerIni(AIni);
    FArquivos->LerIni(AIni);
    FRespTec->LerIni(AIni);
}

void TConfiguracoes::LerParams(const QString &NomeArqParams)
{
    if (!QFileInfo::exists(NomeArqParams))
        throw EDOZuDFeException(QStringLiteral("Arquivo de Parâmetro não encontrado: ") + NomeArqParams);
    FWebServices->Params().LoadFromFile(NomeArqParams);
}
