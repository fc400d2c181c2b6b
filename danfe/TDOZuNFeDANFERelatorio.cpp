/*
 * Prints fiscal documents and their events, or saves them as PDF, through the layouts of TDanfeNFe
 * and TDanfeEvento. The document methods first choose what to output through Documentos, then
 * bundle logo, warning and cancelled flag and pass each document to the layout. Written files go
 * to PathPDF and their path is kept in ArquivoPDF, which the stream variants put back because
 * their file is deleted after being read. The event methods take their batch from the linked
 * component and raise when it is empty.
 */
#include "danfe/TDOZuNFeDANFERelatorio.h"

#include <QDir>
#include <QFile>
#include <cmath>

#include "TDOZuNFe.h"
#include "TNFe.h"
#include "dznConversao.h"
#include "TNotasFiscais.h"
#include "danfe/TDanfeEvento.h"
#include "danfe/TDanfeNFe.h"
#include "reports/TRelDocumento.h"

TDOZuNFeDANFERelatorio::TDOZuNFeDANFERelatorio(TDOZuNFe *ANFe)
{
    CasasDecimais().SetqCom(4);
    if (ANFe)
        SetDOZuNFe(ANFe);
}

// A given document is returned as it is, authorised or not, and needs no linked component. The
// pointers in the list refer to the component's own notes, and the list may be empty when no note
// passes the filter.
QList<TNFe *> TDOZuNFeDANFERelatorio::Documentos(TNFe *ANFe, bool ASoAutorizadas) const
{
    if (ANFe)
        return {ANFe};
    if (!DOZuNFe())
        throw EDOZuNFeException(QStringLiteral("Nenhuma NF-e informada para o DANFE."));
    QList<TNFe *> lDocs;
    const TNotasFiscais &lNotas = DOZuNFe()->NotasFiscais();
    for (int i = 0; i < lNotas.Count(); ++i)
        if (!ASoAutorizadas || lNotas[i].Confirmada())
            lDocs << &lNotas[i].NFe();
    return lDocs;
}

QString TDOZuNFeDANFERelatorio::FormatarQuantidade(double dValor, bool dForcarDecimais) const
{
    if (CasasDecimais().Formato == tdetMascara)
        return TDOZuDFeDANFeReport::FormatarQuantidade(dValor, dForcarDecimais);
    if (!(dValor - std::trunc(dValor) > 0) && !dForcarDecimais)
        return TDOZuDFeDANFeReport::FormatarQuantidade(dValor, false);
    // Decimals grow from qCom up to 4 as the value needs them: with qCom 2, 1.5 gets two and 1.125
    // gets three.
    return FormatarBR(dValor, MascaraDeCasas(TDanfeNFe::CasasNecessarias(dValor, CasasDecimais().qCom(), 4)));
}

QString TDOZuNFeDANFERelatorio::FormatarValorUnitario(double dValor) const
{
    if (CasasDecimais().Formato == tdetMascara)
        return TDOZuDFeDANFeReport::FormatarValorUnitario(dValor);
    return FormatarBR(dValor, MascaraDeCasas(TDanfeNFe::CasasNecessarias(dValor, CasasDecimais().vUnCom(), 10)));
}

namespace {

TDanfeOpcoes Opcoes(const TDOZuDFeDANFeReport &ARegras, const QString &ALogo, const QString &AAviso, bool ACancelada)
{
    TDanfeOpcoes o;
    // The address alone is kept, so the options must not outlive the report object they came from.
    o.Regras = &ARegras;
    // A logo file that cannot be opened leaves Logo empty, and the document is laid out without
    // it.
    if (!ALogo.isEmpty()) {
        QFile f(ALogo);
        if (f.open(QIODevice::ReadOnly))
            o.Logo = f.readAll();
    }
    o.Aviso = AAviso;
    o.Cancelada = ACancelada;
    return o;
}

}  // namespace

void TDOZuNFeDANFERelatorio::Imprimir(TNFe *ANFe, TModo AModo)
{
    for (TNFe *n : Documentos(ANFe, AModo != TModo::Cancelado)) {
        const TDanfeOpcoes o = Opcoes(*this, Logo, Aviso, AModo == TModo::Cancelado || Cancelada);
        const auto lDoc = AModo == TModo::Resumido ? TDanfeNFe::GerarSimplificado(*n, o) : TDanfeNFe::Gerar(*n, TipoDANFE, o);
        TDanfeNFe::Imprimir(*lDoc, Impressora);
    }
}

QString TDOZuNFeDANFERelatorio::PDF(const TNFe &ANFe, TModo AModo)
{
    const QString lPasta = PathPDF();
    QDir().mkpath(lPasta);
    // The name comes from the key's digits only: the document may be someone else's.
    QString lDigitos;
    for (const QChar c : ANFe.infNFe.ID)
        if (c.isDigit())
            lDigitos += c;
    // A document without a key still gets a name: nNF 123 gives 123-nfe.pdf.
    if (lDigitos.isEmpty())
        lDigitos = QString::number(ANFe.Ide.nNF);
    const QString lArquivo = QDir(lPasta).filePath(lDigitos + (AModo == TModo::Resumido ? QStringLiteral("-nfe-simplificado.pdf")
                                                                                         : QStringLiteral("-nfe.pdf")));
    const TDanfeOpcoes o = Opcoes(*this, Logo, Aviso, Cancelada);
    const auto lDoc = AModo == TModo::Resumido ? TDanfeNFe::GerarSimplificado(ANFe, o) : TDanfeNFe::Gerar(ANFe, TipoDANFE, o);
    TDanfeNFe::GravarPDF(*lDoc, lArquivo);
    // Set after the write, so a failed write, which raises, leaves the previous path in place.
    ArquivoPDF = lArquivo;
    return lArquivo;
}

void TDOZuNFeDANFERelatorio::ImprimirDANFE(TNFe *ANFe)
{
    Imprimir(ANFe, TModo::Normal);
}

void TDOZuNFeDANFERelatorio::ImprimirDANFECancelado(TNFe *ANFe)
{
    Imprimir(ANFe, TModo::Cancelado);
}

void TDOZuNFeDANFERelatorio::ImprimirDANFEResumido(TNFe *ANFe)
{
    Imprimir(ANFe, TModo::Resumido);
}

void TDOZuNFeDANFERelatorio::ImprimirDANFEPDF(TNFe *ANFe)
{
    // Unlike printing, the PDF is also written for unauthorised documents; ArquivoPDF ends with
    // the last one.
    for (TNFe *n : Documentos(ANFe, false))
        PDF(*n, TModo::Normal);
}

void TDOZuNFeDANFERelatorio::ImprimirDANFEResumidoPDF(TNFe *ANFe)
{
    for (TNFe *n : Documentos(ANFe, false))
        PDF(*n, TModo::Resumido);
}

namespace {

QByteArray LerERemover(const QString &AArquivo)
{
    QFile f(AArquivo);
    QByteArray r;
    if (f.open(QIODevice::ReadOnly))
        r = f.readAll();
    // Closed before the removal because some platforms refuse to delete an open file.
    f.close();
    QFile::remove(AArquivo);
    return r;
}

}  // namespace

void TDOZuNFeDANFERelatorio::ImprimirDANFEPDF(QByteArray &AStream, TNFe *ANFe)
{
    const QList<TNFe *> lDocs = Documentos(ANFe, false);
    if (lDocs.isEmpty())
        return;
    // PDF stores the path of a file that LerERemover then deletes, so the earlier path is restored
    // afterwards.
    const QString lAnterior = ArquivoPDF;
    AStream = LerERemover(PDF(*lDocs.first(), TModo::Normal));
    ArquivoPDF = lAnterior;
}

void TDOZuNFeDANFERelatorio::ImprimirDANFEResumidoPDF(QByteArray &AStream, TNFe *ANFe)
{
    const QList<TNFe *> lDocs = Documentos(ANFe, false);
    if (lDocs.isEmpty())
        return;
    const QString lAnterior = ArquivoPDF;
    AStream = LerERemover(PDF(*lDocs.first(), TModo::Resumido));
    ArquivoPDF = lAnterior;
}

namespace {

const TInfEventoCollection &Eventos(TDOZuNFe *ANFe)
{
    // The callers rely on a batch with at least one event: the stream variant reads index 0
    // directly.
    if (!ANFe || ANFe->EventoNFe().Evento.Count() == 0)
        throw EDOZuNFeException(QStringLiteral("Nenhum evento informado para impressão."));
    return ANFe->EventoNFe().Evento;
}

}  // namespace

void TDOZuNFeDANFERelatorio::ImprimirEVENTO(TNFe *ANFe)
{
    const TInfEventoCollection &lEventos = Eventos(DOZuNFe());
    for (int i = 0; i < lEventos.Count(); ++i)
        TDanfeNFe::Imprimir(*TDanfeEvento::Gerar(lEventos[i], ANFe), Impressora);
}

void TDOZuNFeDANFERelatorio::ImprimirEVENTOPDF(TNFe *ANFe)
{
    const TInfEventoCollection &lEventos = Eventos(DOZuNFe());
    const QString lPasta = PathPDF();
    QDir().mkpath(lPasta);
    for (int i = 0; i < lEventos.Count(); ++i) {
        const TInfEvento &e = lEventos[i].InfEvento;
        // Key digits, event code and sequence: the name a document's data cannot steer.
        QString lChave;
        for (const QChar c : e.chNFe)
            if (c.isDigit())
                lChave += c;
        // The sequence keeps apart several events of the same code for one invoice.
        const QString lArquivo = QDir(lPasta).filePath(
            QStringLiteral("%1-%2-%3-procEventoNFe.pdf").arg(lChave, PcnTipoEventoParaCodigo(e.tpEvento)).arg(e.nSeqEvento));
        TDanfeNFe::GravarPDF(*TDanfeEvento::Gerar(lEventos[i], ANFe), lArquivo);
        ArquivoPDF = lArquivo;
    }
}

void TDOZuNFeDANFERelatorio::ImprimirEVENTOPDF(QByteArray &AStream, TNFe *ANFe)
{
    const TInfEventoCollection &lEventos = Eventos(DOZuNFe());
    // The object's address in the name keeps two instances from sharing one work file. ArquivoPDF
    // is not touched, since the file is removed at once.
    const QString lArquivo = QDir(PathPDF()).filePath(QStringLiteral("evento-%1.pdf").arg(quintptr(this)));
    TDanfeNFe::GravarPDF(*TDanfeEvento::Gerar(lEventos[0], ANFe), lArquivo);
    AStream = LerERemover(lArquivo);
}
