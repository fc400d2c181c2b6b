/*
 * Turns a loaded NFC-e into the lines of a receipt, without drawing anything itself. Linhas starts
 * an empty TRecibo and hands it by reference to the issuer, item and total helpers, then appends
 * the key, consumer, authorisation, QR code and tax sections itself, so the order of the calls is
 * the order on the paper. The document is only read and its totals print as stored; the one sum
 * made here joins the surcharges into a single line.
 */
#include "danfe/TReciboNFCe.h"

#include "Auxiliares.h"
#include "TNFe.h"
#include "TPZ_String.h"
#include "danfe/TDanfeNFe.h"
#include "dznConversaoNFe.h"

namespace {

QString Moeda(const Currency &AValor)
{
    return TDanfeNFe::Valor(AValor.ToDouble());
}

// A date of zero counts as not set and gives an empty text, so the caption before it prints with
// nothing after it.
QString DataHora(TDateTime AData)
{
    return AData > 0 ? TDanfeNFe::Data(AData) + S(" ") + TDanfeNFe::Hora(AData) : QString();
}

void Emitente(TRecibo &r, const TNFe &N)
{
    const TEmit &e = N.Emit;
    // The legal name takes the heading when there is no trade name; otherwise it follows on its
    // own line only if it differs, so that one name does not print twice.
    r.Centro(e.xFant.isEmpty() ? e.xNome : e.xFant, TReciboLinha::Negrito);
    if (!e.xFant.isEmpty() && e.xFant != e.xNome)
        r.Centro(e.xNome);
    r.Centro(S("CNPJ: %1   IE: %2").arg(TDanfeNFe::CNPJCPF(e.CNPJCPF), e.IE), TReciboLinha::Pequeno);
    const TenderEmit &a = e.EnderEmit;
    // Number and complement bring their own separators, so a missing one leaves no stray comma:
    // "Rua A", "10" and "Sala 2" become "Rua A, 10 Sala 2".
    QString lEnd = a.xLgr + (a.nro.isEmpty() ? QString() : S(", ") + a.nro) + (a.xCpl.isEmpty() ? QString() : S(" ") + a.xCpl);
    r.Centro(lEnd + S(" - ") + a.xBairro + S(" - ") + a.xMun + S(" - ") + a.UF, TReciboLinha::Pequeno);
    r.Separador();
    r.Centro(S("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), TReciboLinha::Negrito);
}

void Itens(TRecibo &r, const TNFe &N)
{
    r.Separador();
    r.Valor(S("# Código Descrição  Qtde Un x Vl Unit"), S("Vl Total"), TReciboLinha::Pequeno);
    for (int i = 0; i < N.Det.Count(); ++i) {
        const TProd &p = N.Det[i].Prod;
        // The item number is padded to at least three digits: 1 gives 001, 1000 stays whole. Code
        // and description go in through one arg call, which fills both places in a single pass, so
        // a "%3" inside a product code is not taken for a placeholder.
        r.Texto(S("%1 %2 %3").arg(i + 1, 3, 10, QLatin1Char('0')).arg(p.cProd, p.xProd));
        r.Valor(S("      %1 %2 x %3").arg(TDanfeNFe::Quantidade(p.qCom.ToDouble(), 3), p.uCom,
                                         TDanfeNFe::Quantidade(p.vUnCom, 2)),
                Moeda(p.vProd));
        if (p.vDesc.ToDouble() != 0)
            r.Valor(S("      Desconto"), S("-") + Moeda(p.vDesc), TReciboLinha::Pequeno);
        if (p.vOutro.ToDouble() != 0)
            r.Valor(S("      Acréscimo"), Moeda(p.vOutro), TReciboLinha::Pequeno);
    }
}

void Totais(TRecibo &r, const TNFe &N)
{
    const TICMSTot &t = N.Total.ICMSTot;
    r.Separador();
    r.Valor(S("Qtde. total de itens"), QString::number(N.Det.Count()));
    r.Valor(S("Valor total R$"), Moeda(t.vProd));
    if (t.vDesc.ToDouble() != 0)
        r.Valor(S("Descontos R$"), Moeda(t.vDesc));
    // Other charges, freight and insurance share one line: 2 + 5 + 1 prints as 8,00, and a sum of
    // zero prints no line.
    const Currency lAcrescimos = t.vOutro + t.vFrete + t.vSeg;
    if (lAcrescimos.ToDouble() != 0)
        r.Valor(S("Acréscimos R$"), Moeda(lAcrescimos));
    r.Valor(S("Valor a Pagar R$"), Moeda(t.vNF), TReciboLinha::Negrito);
    r.Valor(S("FORMA DE PAGAMENTO"), S("VALOR PAGO R$"), TReciboLinha::Pequeno);
    // Payments print as tendered and may exceed the total: 10 and 25 against a total of 30 leave
    // the 5 shown as change below.
    for (int i = 0; i < N.pag.Count(); ++i)
        r.Valor(FormaPagamentoToDescricao(N.pag[i].tPag, N.pag[i].xPag), Moeda(N.pag[i].vPag));
    if (N.pag.vTroco.ToDouble() != 0)
        r.Valor(S("Troco R$"), Moeda(N.pag.vTroco));
}

}  // namespace

QString TReciboNFCe::TextoHomologacao()
{
    return S("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

QString TReciboNFCe::TextoContingencia()
{
    return S("EMITIDA EM CONTINGÊNCIA");
}

QString TReciboNFCe::TextoCancelada()
{
    return S("NFC-e CANCELADA");
}

QString TReciboNFCe::TextoSegundaVia()
{
    return S("SEGUNDA VIA");
}

QString TReciboNFCe::TextoConsumidorNaoIdentificado()
{
    return S("CONSUMIDOR NÃO IDENTIFICADO");
}

TRecibo TReciboNFCe::Linhas(const TNFe &N, const TReciboNFCeOpcoes &AOpcoes)
{
    TRecibo r;
    r.Titulo = S("NFC-e ") + TDanfeNFe::Numero9(N.Ide.nNF);
    const bool lHomologacao = N.Ide.tpAmb == taHomologacao;
    const bool lOffline = N.Ide.tpEmis == teOffLine;
    Emitente(r, N);
    if (AOpcoes.Cancelada)
        r.Centro(TextoCancelada(), TReciboLinha::Grande);
    if (AOpcoes.SegundaVia)
        r.Centro(TextoSegundaVia(), TReciboLinha::Negrito);
    Itens(r, N);
    Totais(r, N);

    r.Separador();
    const QString lChave = TDanfeNFe::Chave(N);
    r.Chave = lChave;
    const QString lURL = AOpcoes.URLConsulta.isEmpty() ? N.infNFeSupl.urlChave : AOpcoes.URLConsulta;
    r.Centro(S("Consulte pela Chave de Acesso em"), TReciboLinha::Negrito);
    if (!lURL.isEmpty())
        r.Centro(lURL, TReciboLinha::Pequeno);
    r.Centro(TDanfeNFe::ChaveFormatada(lChave), TReciboLinha::Pequeno);

    r.Separador();
    const TDest &d = N.Dest;
    const QString lDoc = !d.CNPJCPF.isEmpty() ? d.CNPJCPF : d.idEstrangeiro;
    // A name alone is enough to count as identified: the heading then reads just CONSUMIDOR, with
    // the name under it.
    if (lDoc.isEmpty() && d.xNome.isEmpty()) {
        r.Centro(TextoConsumidorNaoIdentificado(), TReciboLinha::Negrito);
    } else {
        // The label follows the number of digits: 14 make a CNPJ, any other count a CPF. It goes
        // unused when only a name is known.
        const QString lRotulo = d.CNPJCPF.isEmpty() ? S("Id. Estrangeiro") : TPZ_String::GetNumber(d.CNPJCPF).size() == 14 ? S("CNPJ") : S("CPF");
        r.Centro(S("CONSUMIDOR") + (lDoc.isEmpty() ? QString() : S(" - ") + lRotulo + S(" ") + TDanfeNFe::CNPJCPF(lDoc)),
                 TReciboLinha::Negrito);
        if (!d.xNome.isEmpty())
            r.Centro(d.xNome);
        const TEnderDest &a = d.EnderDest;
        if (!a.xLgr.isEmpty())
            r.Centro(a.xLgr + (a.nro.isEmpty() ? QString() : S(", ") + a.nro) + S(" - ") + a.xBairro + S(" - ") + a.xMun
                         + S(" - ") + a.UF,
                     TReciboLinha::Pequeno);
    }

    r.Separador();
    r.Centro(S("NFC-e nº %1 Série %2 %3")
                 .arg(TDanfeNFe::Numero9(N.Ide.nNF))
                 .arg(N.Ide.serie, 3, 10, QLatin1Char('0'))
                 .arg(DataHora(N.Ide.dEmi)),
             TReciboLinha::Negrito);
    if (lHomologacao)
        r.Centro(TextoHomologacao(), TReciboLinha::Negrito);
    // Offline emission is tested first and prints the pending text in place of a protocol; any
    // other document without a protocol prints neither.
    if (lOffline) {
        r.Centro(TextoContingencia(), TReciboLinha::Negrito);
        r.Centro(S("Pendente de autorização"), TReciboLinha::Negrito);
    } else if (!N.procNFe.nProt.isEmpty()) {
        r.Centro(S("Protocolo de Autorização: ") + N.procNFe.nProt);
        r.Centro(S("Data de Autorização: ") + DataHora(N.procNFe.dhRecbto));
    }
    // The document's own QR text: a receipt never recomputes it.
    if (!N.infNFeSupl.qrCode.isEmpty())
        r.QRCode(N.infNFeSupl.qrCode);

    const Currency lTributos = N.Total.ICMSTot.vTotTrib;
    // The rule is drawn only when at least one of the two entries exists, so the receipt does not
    // end in an empty section.
    if (lTributos.ToDouble() != 0 || !N.InfAdic.infCpl.isEmpty()) {
        r.Separador();
        if (lTributos.ToDouble() != 0)
            r.Valor(S("Tributos Totais Incidentes (Lei Federal 12.741/2012) R$"), Moeda(lTributos), TReciboLinha::Pequeno);
        if (!N.InfAdic.infCpl.isEmpty())
            r.Texto(N.InfAdic.infCpl, TReciboLinha::Pequeno);
    }
    return r;
}
