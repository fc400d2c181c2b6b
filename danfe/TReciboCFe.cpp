/*
 * Builds the receipt lines of a SAT sale coupon and of its cancellation from the document models,
 * leaving the drawing to whatever renders the TRecibo. Both builders share the helpers for issuer,
 * heading, consumer and authentication, each of which appends to the receipt passed in, so the
 * order of the calls is the printed order. Optional amounts and texts are left out when zero or
 * empty. A cancellation prints the authentication block twice, first for the cancelled sale and
 * then for the cancellation itself.
 */
#include "danfe/TReciboCFe.h"

#include "Auxiliares.h"
#include "danfe/TDanfeNFe.h"
#include "sat/TCFe.h"
#include "sat/TCFeCanc.h"

namespace {

using Linha = TReciboLinha;

QString Moeda(const Currency &AValor)
{
    return TDanfeNFe::Valor(AValor.ToDouble());
}

QString Numero6(int ANumero)
{
    // Pads to six digits, so 123 becomes "000123"; a longer number is printed whole.
    return QStringLiteral("%1").arg(ANumero, 6, 10, QLatin1Char('0'));
}

QString DataHora(TDateTime AData)
{
    // A date of zero counts as not set and gives an empty text instead of a day and hour.
    return AData > 0 ? TDanfeNFe::Data(AData) + S(" - ") + TDanfeNFe::Hora(AData) : QString();
}

void Emitente(TRecibo &r, const CFeSAT::TCFeEmit &e)
{
    // The trade name heads the receipt when there is one, with the legal name below it only if it
    // differs. Without a trade name the legal name takes the heading, so it is not printed twice.
    r.Centro(e.xFant.isEmpty() ? e.xNome : e.xFant, Linha::Negrito);
    if (!e.xFant.isEmpty() && e.xFant != e.xNome)
        r.Centro(e.xNome);
    const CFeSAT::TCFeEndereco &a = e.EnderEmit;
    r.Centro(a.xLgr + (a.nro.isEmpty() ? QString() : S(", ") + a.nro) + (a.xCpl.isEmpty() ? QString() : S(" ") + a.xCpl)
                 + S(" - ") + a.xBairro + S(" - ") + a.xMun,
             Linha::Pequeno);
    r.Centro(S("CNPJ: %1  IE: %2%3")
                 .arg(TDanfeNFe::CNPJCPF(e.CNPJ), e.IE, e.IM.isEmpty() ? QString() : S("  IM: ") + e.IM),
             Linha::Pequeno);
    r.Separador();
}

void Cabecalho(TRecibo &r, int ANumero, TDOZuTipoAmbiente AAmbiente, bool ACancelamento)
{
    r.Centro(S("Extrato No. ") + Numero6(ANumero), Linha::Grande);
    r.Centro(S("CUPOM FISCAL ELETRÔNICO - SAT"), Linha::Grande);
    if (ACancelamento)
        r.Centro(S("CANCELAMENTO"), Linha::Grande);
    if (AAmbiente == taHomologacao) {
        r.Centro(S("= T E S T E ="), Linha::Grande);
        r.Centro(TReciboCFe::TextoHomologacao(), Linha::Negrito);
    }
    r.Separador();
}

void Consumidor(TRecibo &r, const CFeSAT::TCFeDest &d)
{
    // Without a CPF or CNPJ the whole block is dropped, including the name and the closing rule,
    // so no two rules end up in a row.
    if (d.CNPJCPF.isEmpty())
        return;
    r.Texto(S("CPF/CNPJ do Consumidor: ") + TDanfeNFe::CNPJCPF(d.CNPJCPF));
    if (!d.xNome.isEmpty())
        r.Texto(S("Razão Social/Nome: ") + d.xNome);
    r.Separador();
}

// SAT serial, date and time, the key in groups with its barcode, and the QR code.
void Autenticacao(TRecibo &r, int ASerie, TDateTime AData, const QString &AChave, const QString &AQRCode)
{
    r.Centro(S("SAT No. ") + QStringLiteral("%1").arg(ASerie, 9, 10, QLatin1Char('0')), Linha::Negrito);
    r.Centro(DataHora(AData), Linha::Negrito);
    r.Centro(TDanfeNFe::ChaveFormatada(AChave), Linha::Pequeno);
    // The barcode takes the bare key, not the grouped form printed above it. In the plain-text
    // receipt this line comes out as the digits.
    r.CodigoBarras(AChave);
    if (!AQRCode.isEmpty())
        r.QRCode(AQRCode);
}

}  // namespace

QString TReciboCFe::TextoHomologacao()
{
    return S(">>>> CF-e EMITIDO EM AMBIENTE DE TESTES - SEM VALOR FISCAL <<<<");
}

QString TReciboCFe::Consulta()
{
    return S("Consulte o QR Code pelo aplicativo \"De olho na nota\", disponível na AppStore (Apple) e PlayStore (Android)");
}

TRecibo TReciboCFe::Linhas(const TCFe &C)
{
    TRecibo r;
    r.Titulo = S("CF-e SAT ") + Numero6(C.Ide.nCFe);
    r.Chave = C.Chave();
    Emitente(r, C.Emit);
    Cabecalho(r, C.Ide.nCFe, C.Ide.tpAmb, false);
    Consumidor(r, C.Dest);
    r.Valor(S("# COD DESC QTD UN VL UN R$ (VL TR R$)*"), S("VL ITEM R$"), Linha::Pequeno);
    for (int i = 0; i < C.Det.Count(); ++i) {
        const CFeSAT::TDetCollectionItem &d = C.Det.GetItem(i);
        const CFeSAT::TCFeProd &p = d.Prod;
        // An item without its own number is numbered by position, so the first becomes "001". Code
        // and description go in through a single arg call, so a "%3" inside the product code is
        // not taken for a placeholder.
        r.Texto(S("%1 %2 %3").arg(d.nItem > 0 ? d.nItem : i + 1, 3, 10, QLatin1Char('0')).arg(p.cProd, p.xProd));
        QString lQtd = S("%1 %2 X %3").arg(TDanfeNFe::Quantidade(p.qCom, 3), p.uCom, TDanfeNFe::Quantidade(p.vUnCom, 2));
        if (d.Imposto.vItem12741.ToDouble() != 0)
            lQtd += S(" (") + Moeda(d.Imposto.vItem12741) + S(")");
        // The item's second line pairs quantity and unit price with the item value: 2 units at 5
        // with 1.20 of tax read "2,000 UN X 5,00 (1,20)" with "10,00" flush right.
        r.Valor(lQtd, Moeda(p.vProd));
        if (p.vDesc.ToDouble() != 0)
            r.Valor(S("desconto sobre item"), S("-") + Moeda(p.vDesc), Linha::Pequeno);
        if (p.vOutro.ToDouble() != 0)
            r.Valor(S("acréscimo sobre item"), S("+") + Moeda(p.vOutro), Linha::Pequeno);
    }
    r.Separador();
    const CFeSAT::TCFeICMSTot &t = C.Total.ICMSTot;
    // The gross total is shown only when a discount or an addition makes it useful for following
    // how the final total came about.
    if (t.vDesc.ToDouble() != 0 || t.vOutro.ToDouble() != 0) {
        r.Valor(S("Total bruto de itens"), Moeda(t.vProd));
        if (t.vDesc.ToDouble() != 0)
            r.Valor(S("Total de descontos/acréscimos sobre item"), S("-") + Moeda(t.vDesc));
        if (t.vOutro.ToDouble() != 0)
            r.Valor(S("Acréscimos"), S("+") + Moeda(t.vOutro));
    }
    r.Valor(S("TOTAL R$"), Moeda(C.Total.vCFe), Linha::Grande);
    for (int i = 0; i < C.Pagto.MP.Count(); ++i)
        r.Valor(TCFe::DescricaoMeioPagamento(C.Pagto.MP[i].cMP), Moeda(C.Pagto.MP[i].vMP));
    if (C.Pagto.vTroco.ToDouble() != 0)
        r.Valor(S("Troco R$"), Moeda(C.Pagto.vTroco));
    r.Separador();
    r.Texto(S("OBSERVAÇÕES DO CONTRIBUINTE"), Linha::Negrito);
    if (!C.InfAdic.infCpl.isEmpty())
        r.Texto(C.InfAdic.infCpl, Linha::Pequeno);
    if (C.Total.vCFeLei12741.ToDouble() != 0)
        r.Valor(S("Valor aproximado dos tributos deste cupom R$ (conforme Lei Fed. 12.741/2012)"),
                Moeda(C.Total.vCFeLei12741), Linha::Pequeno);
    if (!C.InfAdic.obsFisco.isEmpty())
        r.Texto(C.InfAdic.obsFisco, Linha::Pequeno);
    r.Separador();
    Autenticacao(r, C.Ide.nserieSAT, C.Ide.DataHoraEmissao(), C.Chave(), C.QRCode());
    r.Centro(Consulta(), Linha::Pequeno);
    return r;
}

TRecibo TReciboCFe::LinhasCancelamento(const TCFeCanc &K, const TCFe *ACFe)
{
    TRecibo r;
    // ACFe may be null. The sale's number then comes from the key: mid counts from zero, so it
    // takes the 32nd to the 37th digit, and "001234" there gives 1234. A key too short for that
    // gives 0.
    const QString lChaveVenda = K.ChaveCancelada();
    // The sale's number sits in its key, after the SAT's serial.
    const int lNumeroVenda = ACFe ? ACFe->Ide.nCFe : lChaveVenda.mid(31, 6).toInt();
    r.Titulo = S("Cancelamento CF-e SAT ") + Numero6(lNumeroVenda);
    r.Chave = K.Chave();
    Emitente(r, K.Emit);
    // The heading carries the number of the cancelled sale, not that of the cancellation, and the
    // sale's environment is preferred when the sale is at hand.
    Cabecalho(r, lNumeroVenda, ACFe ? ACFe->Ide.tpAmb : K.Ide.tpAmb, true);
    r.Centro(S("DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO"), Linha::Negrito);
    Consumidor(r, K.Dest);
    r.Valor(S("TOTAL R$"), Moeda(K.vCFe), Linha::Grande);
    r.Separador();
    // This first block identifies the cancelled sale. Without ACFe the serial comes from the
    // cancellation, and the date and time, stored apart in infCFe, are added into one timestamp.
    // The QR code text is then empty, so Autenticacao leaves that symbol out.
    Autenticacao(r, ACFe ? ACFe->Ide.nserieSAT : K.Ide.nserieSAT, ACFe ? ACFe->Ide.DataHoraEmissao() : K.infCFe.dEmi + K.infCFe.hEmi, lChaveVenda,
                 ACFe ? ACFe->QRCode() : QString());
    r.Separador();
    r.Centro(S("DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO"), Linha::Negrito);
    Autenticacao(r, K.Ide.nserieSAT, K.Ide.DataHoraEmissao(), K.Chave(), K.QRCode());
    r.Centro(Consulta(), Linha::Pequeno);
    return r;
}
