#include <QMutex>
#include <QRandomGenerator>

#include "uT_ConfiguracaoInicial.h"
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
    const QString lTexto =
        TPZ_Criptografia::DescriptografarAES256(QString::fromLatin1(lCorpo), GetChaveOcultaCredenciais());
    // The decipher does not check padding: a damaged body or a wrong key comes out
    // as noise, which would pass for "no section" and hand out defaults as success.
    if (!lTexto.contains(QStringLiteral("[GERAL]"), Qt::CaseInsensitive))
        throw TExceptionErroInterno(QStringLiteral("As configurações da base de dados Zelnar não puderam ser lidas!"));
    return lTexto;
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
            if (lIni->ReadString(SecaoBaseDados(i), QStringLiteral("DADOS_ALIAS"), QString()) == lAlias)
                lSecao = SecaoBaseDados(i);
    return LerSecaoBaseDados(*lIni, lSecao);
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
    return LerSecaoBaseDados(*lIni, QStringLiteral("BASE_"));
}
