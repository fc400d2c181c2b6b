#include <QMutex>
#include <QRandomGenerator>

#include "TDOZuHTTP.h"
#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

QMutex gConfigLock;
TPZ_ConfigDbZelnar gConfig;

// Passed by callers when any of the first four main servers will do.
constexpr int kQualquerServidor = 255;

QString Secao(int pNumero)
{
    return QStringLiteral("BASE_") + QString::number(pNumero).rightJustified(2, QLatin1Char('0'));
}

// The start-up file's three-step password rule.
QString LerSenha(const TCustomIniFile &pIni, const QString &pSecao)
{
    const QString lAES256 = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO_AES"), QString()).trimmed();
    if (!lAES256.isEmpty())
        return TPZ_Criptografia::DescriptografarAES256(lAES256, GetChaveOcultaCredenciais());
    const QString lAES = pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_CRYPTO"), QString()).trimmed();
    if (!lAES.isEmpty())
        return TPZ_Criptografia::DesCriptografarAES(lAES, GetChaveOcultaConfigIni());
    if (pIni.ValueExists(pSecao, QStringLiteral("FIREBIRD_OPCAO")))
        return pIni.ReadString(pSecao, QStringLiteral("FIREBIRD_OPCAO"), QString());
    return GetChaveOcultaBaseDados();
}

TCfcDatabase LerSecao(const TCustomIniFile &pIni, const QString &pSecao)
{
    TCfcDatabase lBase;
    lBase.Porta = pIni.ReadInteger(pSecao, QStringLiteral("FIREBIRD_PORTA"), 3050);
    lBase.Senha = LerSenha(pIni, pSecao);
    lBase.Alias = pIni.ReadString(pSecao, QStringLiteral("DADOS_ALIAS"), QString());
    lBase.IP = pIni.ReadString(pSecao, QStringLiteral("DADOS_IP"), QString());
    lBase.Path = pIni.ReadString(pSecao, QStringLiteral("DADOS_PATH"), QString());
    lBase.CEPIP = pIni.ReadString(pSecao, QStringLiteral("CEP_IP"), QString());
    lBase.CEPPath = pIni.ReadString(pSecao, QStringLiteral("CEP_PATH"), QString());
    return lBase;
}

// The settings text holds database passwords: it stays in memory, never on disk.
std::unique_ptr<TMemIniFile> IniEmMemoria(const QString &pTexto)
{
    auto lIni = std::make_unique<TMemIniFile>(QString());
    TStringList lLinhas;
    lLinhas.SetText(pTexto);
    lIni->SetStrings(lLinhas);
    return lIni;
}

QString BaixarEDecifrar(const QString &pEndereco)
{
    if (pEndereco.trimmed().isEmpty())
        throw TExceptionRecursoNaoDisponivel(
            QStringLiteral("Endereço das configurações da base de dados Zelnar não configurado!"));
    TDOZuHTTP lHttp;
    const QByteArray lCorpo = lHttp.HTTPGet(pEndereco).Body;
    return TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(lCorpo), GetChaveOcultaCredenciais());
}

// The first endpoint, then once the reserve; the reserve's error reaches the caller.
QString BaixarConfiguracao(const QString &pEndereco, const QString &pReserva)
{
    try {
        return BaixarEDecifrar(pEndereco);
    } catch (const std::exception &) {
        return BaixarEDecifrar(pReserva);
    }
}

}  // namespace

TPZ_ConfigDbZelnar TPZ_DataBase::ConfigDbZelnar()
{
    QMutexLocker lLock(&gConfigLock);
    return gConfig;
}

void TPZ_DataBase::SetConfigDbZelnar(const TPZ_ConfigDbZelnar &pConfig)
{
    QMutexLocker lLock(&gConfigLock);
    gConfig = pConfig;
}

TCfcDatabase TPZ_DataBase::LerConfigDbZelnar(const QString &pIni, int pBase, const std::function<int(int)> &pSorteio)
{
    const auto lIni = IniEmMemoria(pIni);
    const int lQtde = lIni->ReadInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 1);
    int lBase = pBase;
    if (lBase == kQualquerServidor)
        lBase = pSorteio ? pSorteio(4) : int(QRandomGenerator::securelySeeded().bounded(4));
    const QStringList lAliases = ConfigDbZelnar().Aliases;
    const QString lAlias = lBase >= 0 && lBase < lAliases.size() ? lAliases[lBase] : QString();
    QString lSecao = QStringLiteral("BASE_");
    // An alias left unset names no server (it would match sections without one).
    if (!lAlias.isEmpty())
        for (int i = 1; i <= lQtde; ++i)
            if (lIni->ReadString(Secao(i), QStringLiteral("DADOS_ALIAS"), QString()) == lAlias)
                lSecao = Secao(i);
    return LerSecao(*lIni, lSecao);
}

TCfcDatabase TPZ_DataBase::GetConfigDbZelnar(int pBase)
{
    const TPZ_ConfigDbZelnar lConfig = ConfigDbZelnar();
    return LerConfigDbZelnar(BaixarConfiguracao(lConfig.Endereco, lConfig.EnderecoReserva), pBase);
}

TCfcDatabase TPZ_DataBase::GetConfigDbBaseFiscal()
{
    const TPZ_ConfigDbZelnar lConfig = ConfigDbZelnar();
    const auto lIni = IniEmMemoria(BaixarConfiguracao(lConfig.EnderecoFiscal, lConfig.EnderecoFiscalReserva));
    // The drawn number selects nothing: every key comes from the unnumbered section.
    const int lQtde = lIni->ReadInteger(QStringLiteral("GERAL"), QStringLiteral("QTDE_BASE"), 1);
    if (lQtde > 0)
        QRandomGenerator::securelySeeded().bounded(lQtde);
    return LerSecao(*lIni, QStringLiteral("BASE_"));
}
