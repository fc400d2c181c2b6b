#include "boleto/ws/TLogBoletoWS.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/UtilBoletoWS.h"

namespace {
// Writers of several components may share one file.
QMutex gGravacao;
}  // namespace

TLogBoletoWS::TLogBoletoWS(TDOZuBoleto *ABoleto, bool ACriarPasta) : FBoleto(ABoleto)
{
    if (!FBoleto)
        return;
    TDOZuArquivos &lArquivos = FBoleto->Configuracoes().Arquivos();
    const QString lPasta = lArquivos.PathGravarRegistro().trimmed();
    if (ACriarPasta && lArquivos.LogNivel() != logNenhum && !lPasta.isEmpty() && !QDir(lPasta).exists())
        QDir().mkpath(lPasta);
    if (lArquivos.NomeArquivoLog().isEmpty())
        lArquivos.SetNomeArquivoLog(QStringLiteral("ArqBoletoWS.log"));
    // A Windows name keeps its file part only, whatever the separators.
    QString lNome = lArquivos.NomeArquivoLog();
    lNome = lNome.mid(std::max(lNome.lastIndexOf(u'/'), lNome.lastIndexOf(u'\\')) + 1);
    if (!lPasta.isEmpty() && QDir(lPasta).exists())
        FArqLOG = CaminhoNaPasta(lPasta, lNome);
    else
        FArqLOG = lArquivos.NomeArquivoLog();
}

QStringList TLogBoletoWS::SegredosDoBoleto(const TDOZuBoleto *ABoleto)
{
    if (!ABoleto)
        return {};
    const TDOZuCedenteWS &lWS = ABoleto->Cedente().CedenteWS();
    return {lWS.ClientSecret(), lWS.KeyUser(),
            QString::fromUtf8(ABoleto->Configuracoes().WebService().Senha())};
}

void TLogBoletoWS::DoLog(const QString &AString, TDOZuNivelLog ANivel, const QStringList &ASegredos) const
{
    if (ANivel == logNenhum || !FBoleto)
        return;
    QStringList lSegredos = SegredosDoBoleto(FBoleto);
    lSegredos += ASegredos;
    // Through the 8-bit code page and back, as the file will hold it.
    const QString lTexto = FromWindows1252(ToWindows1252(UtilBoletoWS::Mascarar(AString, lSegredos)));
    const TDOZuArquivos &lArquivos = FBoleto->Configuracoes().Arquivos();
    bool lTratado = false;
    if (lArquivos.OnGravarLog)
        lArquivos.OnGravarLog(lTexto, lTratado);
    if (lTratado || lArquivos.LogNivel() >= ANivel)
        GravarLog(lTexto);
}

void TLogBoletoWS::GravarLog(const QString &ALinha) const
{
    if (FArqLOG.isEmpty())
        return;
    const QString lLinha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy HH:mm:ss:zzz")) + u' ' +
                           UtilBoletoWS::OffsetUTC() + QStringLiteral(" - ") + ALinha;
    QMutexLocker lTrava(&gGravacao);
    QFile lArquivo(FArqLOG);
    const bool lNovo = !lArquivo.exists();
    if (!lArquivo.open(QIODevice::Append))
        return;  // a log that cannot be written never stops a send
    if (lNovo)
        lArquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    lArquivo.write(ToWindows1252(lLinha) + "\r\n");
}
