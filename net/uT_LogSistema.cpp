/*
 * Turns an exception into a text entry and appends it to the log file. Registrar collects the
 * window, time, IP, class and message, Registro lays them out with secrets masked, and Acrescentar
 * writes the result. Failures on the way are swallowed, so logging does not raise a new error
 * inside an error handler.
 */
#include "uT_LogSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "Exception.h"
#include "TDOZuHTTP.h"
#include "TPZ_Sistema.h"
#include "uT_Constante.h"

namespace {

std::function<QString()> &FuncaoJanela()
{
    static std::function<QString()> lFuncao;
    return lFuncao;
}

}  // namespace

QString TLogSistema::Registro(const QString &pJanela, TDateTime pQuando, const QString &pIP, const QString &pClasse,
                              const QString &pMensagem)
{
    // One layout for every entry: LF ends every line, the message's own breaks included,
    // so a terminal or a pager shows each entry the same way.
    const QChar lFim = QLatin1Char('\n');
    const auto lLinhas = [](QString s) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return s;
    };
    return lLinhas(pJanela) + lFim + QStringLiteral("Data/Hora: ") + DateTimeToStr(pQuando) + QStringLiteral(" - ") + pIP
           + lFim + lLinhas(pClasse) + lFim + lLinhas(MascararSegredos(pMensagem)) + lFim + QString(60, QLatin1Char('-'))
           + lFim;
}

bool TLogSistema::Acrescentar(const QString &pArquivo, const QString &pTexto)
{
    try {
        const QFileInfo lInfo(pArquivo);
        QDir().mkpath(lInfo.absolutePath());
        QFile f(pArquivo);
        // Asked before open, which creates the file; only a new file is then limited to its owner,
        // and an existing one keeps its permissions.
        const bool lNovo = !f.exists();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        if (lNovo)
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // UTF-8, as every other text file of a Linux desktop.
        const QByteArray lBytes = pTexto.toUtf8();
        const bool lOk = f.write(lBytes) == lBytes.size();
        f.close();
        return lOk && f.error() == QFileDevice::NoError;
    } catch (...) {
        return false;
    }
}

void TLogSistema::Registrar(const std::exception &E)
{
    // EAbort is left out of the log altogether.
    if (dynamic_cast<const EAbort *>(&E))
        return;
    try {
        Acrescentar(Arquivo(),
                    Registro(JanelaAtiva(), Now(), TPZ_Sistema::GetIP(), ClasseDe(E), MensagemDe(E)));
    } catch (...) {
        // The handler never shows an error about its own log.
    }
}

void TLogSistema::SetJanelaAtiva(const std::function<QString()> &pJanelaAtiva)
{
    FuncaoJanela() = pJanelaAtiva;
}

QString TLogSistema::JanelaAtiva()
{
    return FuncaoJanela() ? FuncaoJanela()() : QStringLiteral("Janela Indisponível");
}

QString TLogSistema::Arquivo()
{
    return ArquivoLog.isEmpty() ? TConstanteInitialization::PastaBase() + QStringLiteral("zelnar.log") : ArquivoLog;
}

QString TLogSistema::ClasseDe(const std::exception &E)
{
    const char *lNome = typeid(E).name();
    int lStatus = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter; if demangling
    // fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void *)> lLegivel(abi::__cxa_demangle(lNome, nullptr, nullptr, &lStatus), std::free);
    return QString::fromLatin1(lStatus == 0 && lLegivel ? lLegivel.get() : lNome);
}

QString TLogSistema::MensagemDe(const std::exception &E)
{
    if (const auto *lExcecao = dynamic_cast<const Exception *>(&E))
        return lExcecao->Message();
    return QString::fromUtf8(E.what());
}

// After the general masking, replaces the content of each PEM block but keeps its label, so a
// reader still sees what kind of block it was. The end line must carry the same label as the
// start; if it is missing, as in a truncated message, everything up to the end of the text goes.
QString TLogSistema::MascararSegredos(const QString &pTexto)
{
    // Certificates and keys travel as PEM blocks; their content never stays.
    static const QRegularExpression kPem(
        QStringLiteral("-----BEGIN ([A-Z0-9 ]+)-----[\\s\\S]*?(?:-----END \\1-----|$)"));
    QString s = TDOZuHTTP::MascararSegredos(pTexto);
    s.replace(kPem, QStringLiteral("-----BEGIN \\1----- ***"));
    return s;
}
