/*
 * Takes one batch of boleto titles through remittance and return files, bank web services and
 * printing. The bank-specific work is left to an interface chosen by bank code, and printing
 * follows the print model of the first title's account. The controller passes itself to the
 * interface, which reads titles and settings from it and can write results back into the same
 * fields. File operations and bank calls run under ComoValidacao, while the printing methods let
 * exceptions through as they come. GerarRemessa runs the interface before it checks the file name;
 * LerRetorno recognises the first line before it chooses an interface.
 */
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <unistd.h>

#include "Windows1252.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Dozu.h"

namespace {

// The controller's failures reach the operator as validation messages with their own text.
template <typename F>
bool ComoValidacao(F &&AOperacao)
{
    // The handler for TExceptionValidacao stands first so that such an exception travels on as the
    // same object; any other Exception is rebuilt from its message alone. Types outside the
    // Exception family, such as std::bad_alloc, pass through untouched.
    try {
        return AOperacao();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &e) {
        throw TExceptionValidacao(e.Message());
    }
}

}  // namespace

// Returns the path really written, which differs from pCaminho when the name was taken.
// NomeSubstituto must be set before the call, because a collision calls it without a check and an
// empty std::function throws; GerarRemessa comes here only when it is.
QString TOtr_CobBanc_Controle::GravarExclusivo(const QString &pCaminho, const QByteArray &pBytes)
{
    const QFileInfo lInfo(pCaminho);
    // Whole in a temporary file of the same folder first, then linked under its name: the link
    // fails when the name exists, so another workstation's file is never replaced and the bank
    // never sees half a remittance.
    QTemporaryFile lTemp(lInfo.absolutePath() + QStringLiteral("/.remessa-XXXXXX"));
    // flush hands Qt's buffer to the system and fsync puts it on disk, in that order, so the final
    // name can appear only once the content is stored. The temporary file shares the target's
    // folder because a hard link cannot cross file systems.
    if (!lTemp.open() || lTemp.write(pBytes) != pBytes.size() || !lTemp.flush() || ::fsync(lTemp.handle()) != 0)
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(pCaminho));
    QString lNome = lInfo.fileName();
    for (int lTentativa = 0; lTentativa < 100; ++lTentativa) {
        const QString lDestino = lInfo.absolutePath() + u'/' + lNome;
        // The link gives the same data a second name. When lTemp is destroyed only the temporary
        // name goes away, and the file stays under lDestino.
        if (::link(QFile::encodeName(lTemp.fileName()).constData(), QFile::encodeName(lDestino).constData()) == 0)
            return lDestino;
        // Only a taken name is worth another try. A missing permission or a file system without
        // hard links would fail the same way under any other name.
        if (errno != EEXIST)
            break;
        // An empty or unchanged answer means there is no further name, and going on would only
        // repeat the same collision until the hundred attempts ran out.
        const QString lProximo = NomeSubstituto(lNome);
        if (lProximo.isEmpty() || lProximo == lNome)
            break;
        lNome = lProximo;
    }
    throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(pCaminho));
}

bool TOtr_CobBanc_Controle::GerarRemessa()
{
    return ComoValidacao([this] {
        if (fTitulos.Count() == 0)
            throw TExceptionValidacao(
                QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
        // One interface serves the whole batch, chosen by the first title's code filled to three
        // digits, so "33" looks up "033".
        const auto lInterface =
            T_InterfaceArquivoFactory::GetInterface(T_CBUtil::Formatar(fTitulos.GetItem(0).CodigoBanco(), 3, false, u'0'));
        // A type left over from an earlier LerRetorno becomes a remittance here, while a test
        // remittance keeps its mark.
        if (fTipoMovimento != CobBancTm_RemessaTeste)
            fTipoMovimento = CobBancTm_Remessa;
        QStringList lRemessa;
        // The interface receives the controller and can fill in fNomeArquivo, which is why the
        // name is checked after this call and not before it.
        const bool lResultado = lInterface->GerarRemessa(*this, lRemessa);
        if (fNomeArquivo.trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("Nome do Arquivo não preenchido!"));
        const QString lCaminho = fPasta.isEmpty() ? fNomeArquivo : fPasta + u'/' + fNomeArquivo;
        QByteArray lBytes;
        // 402 bytes are a 400-column line plus CR LF; 240-column lines simply use less of the
        // reserve. Windows-1252 has one byte per character, so columns in the file match positions
        // in the string.
        lBytes.reserve(lRemessa.size() * 402);
        for (const QString &l : lRemessa) {
            lBytes += ToWindows1252(l);
            lBytes += "\r\n";
        }
        QString lFinal = lCaminho;
        if (NomeSubstituto) {
            lFinal = GravarExclusivo(lCaminho, lBytes);
        } else {
            // Written whole or not at all: a half remittance must never reach the bank.
            QSaveFile lArquivo(lCaminho);
            // QSaveFile writes beside the target and replaces it at commit. Leaving by the
            // exception skips the commit and keeps whatever stood there, but on success an
            // existing file of the same name is replaced, unlike in the exclusive branch.
            if (!lArquivo.open(QIODevice::WriteOnly) || lArquivo.write(lBytes) != lBytes.size() || !lArquivo.commit())
                throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(lCaminho));
        }
        // The name now holds the full path, so the folder has to be emptied with it. Otherwise a
        // folder "/rem" and the name "/rem/A.TXT" would join into "/rem//rem/A.TXT" on the next
        // call.
        fNomeArquivo = lFinal;
        fPasta.clear();
        return lResultado;
    });
}

bool TOtr_CobBanc_Controle::LerRetorno()
{
    return ComoValidacao([this] {
        // The old titles go first, so every failure below, and the plain false for a short file,
        // leaves the list empty.
        fTitulos.Clear();
        QFile lArquivo(fNomeArquivo);
        if (!lArquivo.exists())
            throw TExceptionValidacao(QStringLiteral("O arquivo %1 não foi localizado").arg(fNomeArquivo));
        if (!lArquivo.open(QIODevice::ReadOnly))
            throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo %1").arg(fNomeArquivo));
        // The size is tested before the lines are read, so an oversized file is refused without
        // being loaded.
        const qint64 lTamanho = lArquivo.size();
        if (lTamanho > kMaiorArquivoRetornoCnab)
            throw TExceptionValidacao(MensagemRetornoCnabGrandeDemais(lTamanho));
        const QStringList lLinhas = LinhasRetornoCnab(lArquivo);
        // A header, one detail and a trailer already make three lines; with fewer there is nothing
        // to read, which is reported as false and not as an error.
        if (lLinhas.size() < 3)
            return false;
        const QString &lPrimeira = lLinhas.first();
        QString lCodigoBanco;
        if (lPrimeira.size() == 240) {
            // Index 142 is column 143, where a return carries "2" and the remittance header of the
            // own CNAB 240 layout writes "1". The length test before it keeps the index in range.
            if (lPrimeira.at(142) != u'2')
                throw TExceptionValidacao(fNomeArquivo +
                                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
            lCodigoBanco = lPrimeira.left(3);
        } else if (lPrimeira.size() == 400) {
            if (!lPrimeira.startsWith(QStringLiteral("02RETORNO01COBRANCA")))
                throw TExceptionValidacao(fNomeArquivo +
                                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
            // Columns 77 to 79 of the CNAB 400 header hold the bank code; in CNAB 240 it is the
            // first three columns.
            lCodigoBanco = lPrimeira.mid(76, 3);
        } else {
            throw TExceptionValidacao(
                fNomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
        }
        fTipoMovimento = CobBancTm_Retorno;
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigoBanco);
        const bool lResultado = lInterface->LerRetorno(*this, lLinhas);
        // Set only after a successful read: an exception from the interface leaves the earlier
        // value in place.
        FAlteraNossoNum = lCodigoBanco == u"237";
        return lResultado;
    });
}

void TOtr_CobBanc_Controle::Imprimir(bool pSegundaVia, bool pGeraPDF, qint32 pContaParcelaID, bool pModal,
                                     const QString &pImpressora, const QString &pTitulo)
{
    // The texts returned by ImprimirDozu and OnImpressaoDinamico are dropped here; a caller that
    // needs the file name uses ImprimirWEB. pSegundaVia reaches only the fixed layout.
    switch (fTitulos.GetItem(0).Cedente().ContaBancaria().ModeloImpressao()) {
    case TCobBancMdImp_Fixo:
        fTitulos.Imprimir(pSegundaVia, pGeraPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
        break;
    case TCobBancMdImp_FixoAlternativo:
        ImprimirDozu(pGeraPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
        break;
    case TCobBancMdImp_Dinamico:
        if (!OnImpressaoDinamico)
            throw TExceptionValidacao(QStringLiteral("Impressão dinâmica não implementada!"));
        OnImpressaoDinamico(fTitulos, pGeraPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
        break;
    }
}

QString TOtr_CobBanc_Controle::ImprimirDozu(bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                                           const QString &pImpressora, const QString &pTitulo)
{
    if (fTitulos.Count() == 0)
        return QString();
    // Titles registered through a bank's web service print through its bridge, with the bank's
    // own data; those of the file road through the component's file bridge.
    const QString lCodigoWs = T_CBUtil::Formatar(fTitulos.GetItem(0).CodigoBanco(), 3, false, u'0');
    // All three conditions must hold. A web-service title whose bank has no interface, or with no
    // web-service factory registered, goes on to the file bridge below.
    if (fTitulos.GetItem(0).TipoGeracao() == CobBancTpGer_WebService && T_InterfaceWSFactory::TemInterface(lCodigoWs) &&
        T_InterfaceWSFactory::Registrada()) {
        const auto lWs = T_InterfaceWSFactory::GetInterface(lCodigoWs);
        return lWs->Imprimir(*this, pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
    }
    // The banks the boleto component serves print through its own print forms; the bank
    // web-service bridge that serves the others is not here.
    const QString lCodigo = fTitulos.GetItem(0).CodigoBanco();
    if (!T_InterfaceArquivoFactory::UsaPonte(lCodigo))
        throw TExceptionValidacao(QStringLiteral("Banco não compatível com geração de boleto via Web Service."));
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigo);
    // CarregarTitulos belongs to the bridge class, so the general interface has to prove to be one
    // before its titles can be loaded into the component.
    auto *lPonte = dynamic_cast<TOtr_CobBanc_IntArq_Dozu *>(lInterface.get());
    if (!lPonte)
        throw TExceptionValidacao(QStringLiteral("Banco não compatível com geração de boleto via Web Service."));
    // Registrada() is evaluated before the arguments, so a missing printer raises its error before
    // any title is loaded.
    return TOtr_CobBanc_ImpressoraBoleto::Registrada()->ImprimirComponente(
        lPonte->CarregarTitulos(*this), pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
}

QString TOtr_CobBanc_Controle::ImprimirWEB(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia,
                                           bool pGeraPDF, qint32 pContaParcelaID)
{
    // Folder, format, second copy and pGeraPDF count only for the fixed layout. The other two
    // models are asked for a PDF whatever pGeraPDF says, not modal and with no printer or caption.
    switch (fTitulos.GetItem(0).Cedente().ContaBancaria().ModeloImpressao()) {
    case TCobBancMdImp_Fixo:
        return fTitulos.ImprimirWEB(pPasta, pFormato, pSegundaVia, pGeraPDF, pContaParcelaID);
    case TCobBancMdImp_FixoAlternativo:
        return ImprimirDozu(true, pContaParcelaID, false, QString(), QString());
    case TCobBancMdImp_Dinamico:
        if (!OnImpressaoDinamico)
            throw TExceptionValidacao(QStringLiteral("Impressão dinâmica não implementada!"));
        return OnImpressaoDinamico(fTitulos, true, pContaParcelaID, false, QString(), QString());
    }
    return QString();
}

QString TOtr_CobBanc_Controle::getArquivo(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia,
                                          qint32 pNota_Nro)
{
    constexpr int kTentativas = 7;
    QString lUltimo;
    for (int i = 0; i < kTentativas; ++i) {
        try {
            return fTitulos.getArquivo(pPasta, pFormato, pSegundaVia, pNota_Nro);
        } catch (const Exception &e) {
            lUltimo = e.Message();
        }
        // No pause follows the last attempt, so seven failures cost six waits of 10000 ms, one
        // minute in which the calling thread is held.
        if (i + 1 < kTentativas) {
            if (Esperar)
                Esperar(10000);
            else
                QThread::msleep(10000);
        }
    }
    throw TExceptionErroInterno(lUltimo);
}

QString TOtr_CobBanc_Controle::SalvarArquivo()
{
    return fTitulos.SalvarArquivo();
}

// --- the web-service road ---

std::function<bool()> &TOtr_CobBanc_Controle::StatusInternet()
{
    // One function for the whole program, handed out by reference so that the caller assigns to it
    // directly.
    static std::function<bool()> lStatus;
    return lStatus;
}

bool TOtr_CobBanc_Controle::InternetDisponivel()
{
    return !StatusInternet() || StatusInternet()();
}

// Checks the connection, then the titles, then finds the interface. These steps raise their own
// exceptions as they are; only the bank call itself is turned into a validation message.
static bool ExecutarWs(TOtr_CobBanc_Controle &AControle, const QString &AVazia,
                       const std::function<bool(TOtr_CobBanc_InterfaceWS &)> &AOperacao)
{
    if (!TOtr_CobBanc_Controle::InternetDisponivel())
        throw Exception(QStringLiteral("Não foi possivel se conectar ao servidor! Sem acesso a internet!"));
    if (AControle.Titulos().Count() == 0)
        throw Exception(AVazia);
    const QString lCodigo = T_CBUtil::Formatar(AControle.Titulos().GetItem(0).CodigoBanco(), 3, false, u'0');
    const auto lInterface = T_InterfaceWSFactory::GetInterface(lCodigo);
    return ComoValidacao([&] { return AOperacao(*lInterface); });
}

bool TOtr_CobBanc_Controle::EnviarRemessaWs()
{
    // Anything but the two remittance types, such as the return type set by LerRetorno, is brought
    // back to a normal remittance.
    if (fTipoMovimento != CobBancTm_Remessa && fTipoMovimento != CobBancTm_RemessaTeste)
        fTipoMovimento = CobBancTm_Remessa;
    return ExecutarWs(*this, QStringLiteral("Não há títulos para gerar enviar remessa. A coleção de títulos está vazia"),
                      [this](TOtr_CobBanc_InterfaceWS &i) { return i.Enviar(*this); });
}

bool TOtr_CobBanc_Controle::AlterarTituloWs()
{
    return ExecutarWs(*this, QStringLiteral("Não há títulos para consultar. A coleção de títulos está vazia"),
                      [this](TOtr_CobBanc_InterfaceWS &i) { return i.AlterarTitulo(*this); });
}

bool TOtr_CobBanc_Controle::ConsultarTituloWs()
{
    return ExecutarWs(*this, QStringLiteral("Não há títulos para consultar. A coleção de títulos está vazia"),
                      [this](TOtr_CobBanc_InterfaceWS &i) { return i.ConsultarTitulo(*this); });
}

bool TOtr_CobBanc_Controle::ConsultarTitulosWs(TDateTime pDataIni, TDateTime pDataFim)
{
    // Even a query by period needs one title in the list, because its bank code selects the
    // interface.
    return ExecutarWs(*this, QStringLiteral("Não há títulos para consultar. A coleção de títulos está vazia"),
                      [&](TOtr_CobBanc_InterfaceWS &i) { return i.ConsultarTitulos(*this, pDataIni, pDataFim); });
}
