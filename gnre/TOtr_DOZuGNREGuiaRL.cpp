/*
 * Turns the saved answer of a GNRE batch into guides and shows them in the report viewer. Imprimir
 * runs the whole path: CarregarGuias reads the text or file, LerGuiasDoResultado parses it and
 * copies each guide, and MostrarPreview loads the report and hands it to the viewer. The report
 * works on pointers to guides owned by this object, so the object has to outlive the preview
 * window. For that reason it is created on the heap through Criar, and Imprimir takes charge of
 * its lifetime.
 */
#include "gnre/TOtr_DOZuGNREGuiaRL.h"

#include <QFile>

#include "TPZ_String.h"
#include "TPortaMensagem.h"
#include "dfe/gnre/GNREComum.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuiasRetorno.h"
#include "dfe/gnre/TResultLoteGNRE.h"
#include "gnre/TfrlGuiaRL.h"
#include "relatorio/uTRel_Visualisador.h"
#include "uT_TipoComumException.h"

namespace {

// Copies one parsed guide into the record the report prints. Besides the plain copies it adds the
// municipality names, the batch header and the total.
void Copiar(const TGuiaCollectionItem &a, TGNRERetorno &g, const TInfoCabec &pCabec)
{
    g.Identificador = a.Identificador;
    g.SequencialGuia = a.SequencialGuia;
    g.SituacaoGuia = a.SituacaoGuia;
    g.UFFavorecida = a.UFFavorecida;
    g.CodReceita = a.CodReceita;
    g.TipoDocEmitente = a.TipoDocEmitente;
    g.DocEmitente = a.DocEmitente;
    g.RazaoSocialEmitente = a.RazaoSocialEmitente;
    g.EnderecoEmitente = a.EnderecoEmitente;
    g.MunicipioEmitente = a.MunicipioEmitente;
    g.UFEmitente = a.UFEmitente;
    g.CEPEmitente = a.CEPEmitente;
    g.TelefoneEmitente = a.TelefoneEmitente;
    g.TipoDocDestinatario = a.TipoDocDestinatario;
    g.DocDestinatario = a.DocDestinatario;
    g.MunicipioDestinatario = a.MunicipioDestinatario;
    // Gives the name for a numeric municipality code. Text that is not a number, or a code without
    // a name, is returned as it came, so the printed field still shows what the answer held.
    const auto Nome = [](const QString &pCodigo) {
        bool ok = false;
        const int c = pCodigo.trimmed().toInt(&ok);
        const QString n = ok ? TGuiasRetorno::NomeMunicipio()(c) : QString();
        return n.isEmpty() ? pCodigo : n;
    };
    g.MunicipioEmitenteNome = Nome(a.MunicipioEmitente);
    g.MunicipioDestinatarioNome = Nome(a.MunicipioDestinatario);
    g.Produto = a.Produto;
    g.NumDocOrigem = a.NumDocOrigem;
    g.Convenio = a.Convenio;
    g.InfoComplementares = a.InfoComplementares;
    g.DataVencimento = a.DataVencimento;
    g.DataLimitePagamento = a.DataLimitePagamento;
    g.PeriodoReferencia = a.PeriodoReferencia;
    g.MesAnoReferencia = a.MesAnoReferencia;
    g.Parcela = a.Parcela;
    g.ValorPrincipal = a.ValorPrincipal;
    g.ValorFCP = a.ValorFCP;
    g.AtualizacaoMonetaria = a.AtualizacaoMonetaria;
    g.AtualizacaoMonetariaFCP = a.AtualizacaoMonetariaFCP;
    g.Juros = a.Juros;
    g.JurosFCP = a.JurosFCP;
    g.Multa = a.Multa;
    g.MultaFCP = a.MultaFCP;
    g.RepresentacaoNumerica = a.RepresentacaoNumerica;
    g.CodigoBarras = a.CodigoBarras;
    g.QtdeVias = a.QtdeVias;
    g.NumeroControle = a.NumeroControle;
    g.IdentificadorGuia = a.IdentificadorGuia;
    g.GuiaGeradaContingencia = a.GuiaGeradaContingencia;
    g.InfoCabec = pCabec;
    g.tipoGnre = a.tipoGnre;
    g.ValorICMS = a.ValorICMS;
    g.qrcodePayload = a.qrcodePayload;
    // The total is the sum of principal, monetary correction, interest and fine, each with its FCP
    // counterpart. Principal 100.00, FCP 20.00, interest 1.50 and 0.30, fine 2.00 and 0.40 give
    // 124.20. ValorICMS is copied but takes no part in the sum.
    g.valorGNRE = a.ValorPrincipal + a.ValorFCP + a.AtualizacaoMonetaria + a.AtualizacaoMonetariaFCP + a.Juros +
                  a.JurosFCP + a.Multa + a.MultaFCP;
}

}  // namespace

TOtr_DOZuGNREGuiaRL::TOtr_DOZuGNREGuiaRL() : TComponent(nullptr) {}

// Defined here because the header only forward-declares TDOZuGNRE, and unique_ptr needs the
// complete type to destroy it.
TOtr_DOZuGNREGuiaRL::~TOtr_DOZuGNREGuiaRL() = default;

// The caller must not delete the object once it has called Imprimir on it.
TOtr_DOZuGNREGuiaRL *TOtr_DOZuGNREGuiaRL::Criar()
{
    return new TOtr_DOZuGNREGuiaRL();
}

// The codes are the ones ReceitaTipoGNRE returns, so a change there has to be repeated here. Code
// 100102 with document " 1520 " gives "GNRE (DIFAL) nro:1520"; an unlisted code gets the caption
// without a kind.
QString TOtr_DOZuGNREGuiaRL::CaptionGuia(int pCodReceita, const QString &pNumDocOrigem)
{
    QString c = QStringLiteral("GNRE nro:");
    if (pCodReceita == 100099)
        c = QStringLiteral("GNRE (ST) nro:");
    else if (pCodReceita == 100102)
        c = QStringLiteral("GNRE (DIFAL) nro:");
    else if (pCodReceita == 100129)
        c = QStringLiteral("GNRE (FCP) nro:");
    return c + pNumDocOrigem.trimmed();
}

// Appends to pGuias without clearing it, and returns the number of guides in this text, not the
// size of the whole collection.
int TOtr_DOZuGNREGuiaRL::LerGuiasDoResultado(const QString &pTexto, TGuiasRetorno &pGuias)
{
    // The saved answer is the whole SOAP envelope; its message is what the reader reads.
    QString lMensagem = GNRE::ConteudoDoElemento(pTexto, QStringLiteral("gnreRespostaMsg"));
    // Text without that element is taken to be the message itself, which lets callers pass either
    // form.
    if (lMensagem.isEmpty())
        lMensagem = pTexto;
    TTResultLote_GNRE r;
    r.Leitor().Arquivo = lMensagem;
    r.LerXml();
    for (const TGuiaCollectionItem &a : r.resGuia)
        Copiar(a, pGuias.Add().GNRE(), r.resInfoCabec);
    return r.resGuia.Count();
}

// A result without guides comes back as a component with an empty list, not as an error; the
// caller has to check the count. Only a file that cannot be opened raises here.
std::unique_ptr<TDOZuGNRE> TOtr_DOZuGNREGuiaRL::CarregarGuias(const QString &pXml, bool pFile)
{
    auto c = TDOZuDFe::Create<TDOZuGNRE>();
    QString lTexto = pXml;
    if (pFile) {
        QFile f(pXml);
        if (!f.open(QIODevice::ReadOnly))
            throw TExceptionValidacao(QStringLiteral("Arquivo não encontrado: ") + pXml);
        lTexto = QString::fromUtf8(f.readAll());
    }
    LerGuiasDoResultado(lTexto, c->GuiasRetorno());
    return c;
}

void TOtr_DOZuGNREGuiaRL::Imprimir(const QString &pXml, bool pFile)
{
    // Owns this object until the preview takes over, so an exception while loading frees it. The
    // object must therefore come from new, and the caller may not touch it after a failure.
    std::unique_ptr<TOtr_DOZuGNREGuiaRL> lEste(this);
    FDOZu = CarregarGuias(pXml, pFile);
    if (FDOZu->GuiasRetorno().Count() == 0)
        throw TExceptionValidacao(QStringLiteral("O retorno do lote não traz guia para imprimir."));
    FGuiaReport = new TfrlGuiaRLRetrato(this);
    // Released before the call because MostrarPreview passes this object to the viewer; keeping it
    // would delete the object under an open window.
    lEste.release();
    MostrarPreview(*FGuiaReport, *FDOZu);
}

// Needs at least one guide, since the caption is taken from the first; Imprimir checks this
// beforehand. Further guides of the batch are printed but do not show in the caption.
void TOtr_DOZuGNREGuiaRL::MostrarPreview(TfrlGuiaRL &pGuiaReport, TDOZuGNRE &pDOZu)
{
    QList<const TGNRERetorno *> lGuias;
    for (int i = 0; i < pDOZu.GuiasRetorno().Count(); ++i)
        lGuias << &pDOZu.GuiasRetorno().Items(i).GNRE();
    pGuiaReport.Carregar(lGuias);
    const TGNRERetorno &g = *lGuias.first();
    const QString lCaption = CaptionGuia(g.CodReceita, g.NumDocOrigem);
    // A second preview of the same guide is told apart by the count of those open.
    int lAbertas = 0;
    if (TRel_Visualisador::Janelas().CaptionsAbertas)
        for (const QString &c : TRel_Visualisador::Janelas().CaptionsAbertas())
            if (c.contains(lCaption))
                ++lAbertas;
    TVisualizacao v;
    v.Relatorio = &pGuiaReport.Relatorio();
    v.DataModule = this;
    v.Nome = QStringLiteral("GNRe_") + TPZ_String::GetNumber(g.IdentificadorGuia);
    // With "GNRE (ST) nro:1520" already open, the next preview becomes "GNRE (ST) nro:1520 - 1".
    v.Caption = lAbertas > 0 ? lCaption + QStringLiteral(" - ") + QString::number(lAbertas) : lCaption;
    v.DadosEmail = [] { return QString(); };
    if (!TRel_Visualisador::Janelas().Abrir) {
        // With no viewer to take the object it is released here. It may be gone after this call,
        // so the remaining lines use no members.
        TRel_Visualisador::LiberarDataModule(this);
        TPortaMensagem::Avisar(QStringLiteral("O visualizador de relatórios não está disponível."));
        return;
    }
    TRel_Visualisador::Janelas().Abrir(v);
}
