#include "uT_TipoComumChaveOculta.h"

#include <QFile>
#include <QStandardPaths>

#include "uT_TipoComumException.h"

namespace {

QString ArquivoChaves()
{
    const QString lArquivo = qEnvironmentVariable("ZELNAR_ARQUIVO_CHAVES");
    if (!lArquivo.isEmpty())
        return lArquivo;
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Zelnar/chaves.conf"));
}

QString LerDoArquivo(const QString &pArquivo, const QString &pNome)
{
    if (pArquivo.isEmpty())
        return QString();
    QFile lFile(pArquivo);
    if (!lFile.open(QIODevice::ReadOnly))
        return QString();
    while (!lFile.atEnd()) {
        QString lLinha = QString::fromUtf8(lFile.readLine());
        while (lLinha.endsWith(QLatin1Char('\n')) || lLinha.endsWith(QLatin1Char('\r')))
            lLinha.chop(1);
        if (lLinha.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype lIgual = lLinha.indexOf(QLatin1Char('='));
        // The value is taken verbatim: a key may begin or end with spaces.
        if (lIgual > 0 && lLinha.left(lIgual).trimmed() == pNome)
            return lLinha.mid(lIgual + 1);
    }
    return QString();
}

QString ChaveOculta(const char *pNome)
{
    const QString lNome = QString::fromLatin1(pNome);
    const QString lVariavel = QStringLiteral("ZELNAR_CHAVE_") + lNome;
    QString lChave = qEnvironmentVariable(lVariavel.toLatin1().constData());
    if (lChave.isEmpty())
        lChave = LerDoArquivo(ArquivoChaves(), lNome);
    if (lChave.isEmpty())
        throw TExceptionErroInterno(
            QStringLiteral("Chave %1 não configurada: defina %2 ou a linha %1= do arquivo de chaves.")
                .arg(lNome, lVariavel));
    return lChave;
}

}  // namespace

QString GetChaveOcultaConfigIni() { return ChaveOculta("CONFIG_INI"); }
QString GetChaveOcultaCredenciais() { return ChaveOculta("CREDENCIAIS"); }
QString GetChaveOcultaBaseDados() { return ChaveOculta("BASE_DADOS"); }
QString GetChaveOcultaRecuperaSenha() { return ChaveOculta("RECUPERA_SENHA"); }
QString GetChaveOcultaSenhaUsuario() { return ChaveOculta("SENHA_USUARIO"); }

QString GetConfiguracaoOculta(const char *pNome)
{
    try {
        return ChaveOculta(pNome);
    } catch (const TExceptionErroInterno &) {
        return QString();
    }
}
