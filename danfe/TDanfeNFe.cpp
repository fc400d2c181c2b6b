/*
 * Lays out an NF-e as a DANFE and writes or prints the result. The report constructor turns the
 * invoice into text: one row for header, parties, totals and notes, and for the full layouts one
 * row per item; these record sets are bound to the layout chosen by print type. Band handlers then
 * adapt the sheets after the first while the report runs, sharing one TFolhas between them. The
 * helpers at the top fix the Brazilian formats, and static functions of TDanfeNFe offer several of
 * them to other units. A report object must outlive its run, since the layout reads from record
 * sets it owns.
 */
#include "danfe/TDanfeNFe.h"

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <functional>
#include <vector>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsMemDataSet.h"
#include "TDOZuNFe.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "TField.h"
#include "TNFe.h"
#include "dznConversao.h"
#include "reports/TRelBanda.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutsDanfe()
{
    Q_INIT_RESOURCE(danfe_layouts);
}

namespace {

const QLocale &Brasil()
{
    // Built once on first use; it writes a decimal comma and groups thousands with dots, as in
    // 1.234,50.
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

QString Digitos(const QString &s)
{
    // Strips masks and prefixes, so NFe followed by 44 digits gives the bare key.
    QString r;
    for (const QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

QString Agrupar(const QString &ADigitos)
{
    QStringList g;
    // A 44-digit key gives eleven groups; when the length is no multiple of four the last group is
    // shorter.
    for (int i = 0; i < ADigitos.size(); i += 4)
        g << ADigitos.mid(i, 4);
    return g.join(QLatin1Char(' '));
}

QString CNPJCPF(const QString &ADoc)
{
    const QString d = Digitos(ADoc);
    // The count of digits picks the mask: 12345678000195 becomes 12.345.678/0001-95, and eleven
    // digits take the CPF mask below.
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    // Another length, such as a foreign identification, is returned as received, with its letters
    // and signs.
    return ADoc;
}

QString Fone(const QString &AFone)
{
    const QString d = Digitos(AFone);
    // Ten digits are an area code and a number split 4-4, eleven split it 5-4: 11987654321 gives
    // (11) 98765-4321.
    if (d.size() == 10)
        return QStringLiteral("(%1) %2-%3").arg(d.left(2), d.mid(2, 4), d.mid(6));
    if (d.size() == 11)
        return QStringLiteral("(%1) %2-%3").arg(d.left(2), d.mid(2, 5), d.mid(7));
    return AFone;
}

QString CEP(int ACep)
{
    // Zero or less means no CEP. Padding restores leading zeros: 1310100 becomes 01310-100.
    if (ACep <= 0)
        return QString();
    const QString d = QStringLiteral("%1").arg(ACep, 8, 10, QLatin1Char('0'));
    return d.left(5) + QLatin1Char('-') + d.mid(5);
}

QString Data(TDateTime AData)
{
    return AData > 0 ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), AData) : QString();
}

QString Hora(TDateTime AData)
{
    return AData > 0 ? FormatDateTime(QStringLiteral("hh:nn:ss"), AData) : QString();
}

QString Numero9(int ANumero)
{
    // 1234 becomes 000001234 and then 000.001.234.
    const QString d = QStringLiteral("%1").arg(ANumero, 9, 10, QLatin1Char('0'));
    return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6);
}

QString Frete(TdznModalidadeFrete AModalidade)
{
    switch (AModalidade) {
    case mfContaEmitente: return S("0-Por conta do Emitente");
    case mfContaDestinatario: return S("1-Por conta do Destinatário");
    case mfContaTerceiros: return S("2-Por conta de Terceiros");
    case mfProprioRemetente: return S("3-Próprio por conta do Remetente");
    case mfProprioDestinatario: return S("4-Próprio por conta do Destinatário");
    case mfSemFrete: return S("9-Sem Transporte");
    }
    return QString();
}

// A quantity or unit price: the decimals it has, at least ACasas and at most 10.
QString Quantidade(double AValor, int ACasas)
{
    return Brasil().toString(AValor, 'f', TDanfeNFe::CasasNecessarias(AValor, ACasas, 10));
}

QString Moeda(const Currency &AValor)
{
    return TDanfeNFe::Valor(AValor.ToDouble());
}

// A one-row or many-row record set of text columns, in the order they are given.
class TTabela {
public:
    explicit TTabela(const QStringList &ACampos, const QStringList &ABinarios = {})
    {
        // Text columns come first and in the given order, because PreencherItens writes them by
        // index.
        for (const QString &c : ACampos)
            FDados.FieldDefs().Add(c, ftString, 4000);
        for (const QString &c : ABinarios)
            FDados.FieldDefs().Add(c, ftBlob);
        FDados.CreateDataSet();
    }
    TAbsMemDataSet &Dados() { return FDados; }

private:
    TAbsMemDataSet FDados;
};

// PreencherNFe writes these columns by name. Some stay unset, such as the VOL_ ones for an invoice
// without volumes.
const QStringList kCamposNFe = {
    "CANHOTO_TEXTO", "NUMERO", "SERIE", "NUMERO_TEXTO", "SERIE_TEXTO", "TIPO_NF", "TIPO_TEXTO", "EMITENTE_NOME",
    "EMITENTE_ENDERECO", "EMITENTE_RESUMO", "EMITENTE_IE", "EMITENTE_IEST", "EMITENTE_CNPJ", "EMITENTE_IM", "CHAVE",
    "CHAVE_FORMATADA", "CONSULTA_TEXTO", "DADOS_CONTINGENCIA", "NATUREZA_OPERACAO", "PROTOCOLO_TEXTO",
    "PROTOCOLO_ROTULO", "DEST_NOME", "DEST_CNPJ", "DEST_ENDERECO", "DEST_BAIRRO", "DEST_CEP", "DEST_MUNICIPIO",
    "DEST_FONE", "DEST_UF", "DEST_IE", "DEST_RESUMO", "DATA_EMISSAO", "DATA_SAIDA", "HORA_SAIDA", "FATURA_TEXTO",
    "TOTAL_BC", "TOTAL_ICMS", "TOTAL_BCST", "TOTAL_ST", "TOTAL_TRIBUTOS", "TOTAL_PRODUTOS", "TOTAL_FRETE",
    "TOTAL_SEGURO", "TOTAL_DESCONTO", "TOTAL_OUTRAS", "TOTAL_IPI", "TOTAL_NOTA", "TOTAL_II", "TOTAL_ICMS_UF_REMET",
    "TOTAL_ICMS_UF_DEST", "TOTAL_FCP_UF_DEST", "TRANSP_NOME", "TRANSP_FRETE",
    "TRANSP_ANTT", "TRANSP_PLACA", "TRANSP_PLACA_UF", "TRANSP_CNPJ", "TRANSP_ENDERECO", "TRANSP_MUNICIPIO",
    "TRANSP_UF", "TRANSP_IE", "VOL_QUANTIDADE", "VOL_ESPECIE", "VOL_MARCA", "VOL_NUMERACAO", "VOL_PESO_BRUTO",
    "VOL_PESO_LIQUIDO", "ISSQN_SERVICOS", "ISSQN_BASE", "ISSQN_VALOR", "INFORMACOES", "FISCO", "MARCA"};

// The order is binding: lValores in PreencherItens lists the same fifteen columns by position.
const QStringList kCamposItens = {"CODIGO", "DESCRICAO", "NCM", "CST", "CFOP", "UNIDADE", "QUANTIDADE",
                                  "VALOR_UNITARIO", "VALOR_TOTAL", "VALOR_DESCONTO", "BASE_ICMS", "VALOR_ICMS",
                                  "VALOR_IPI", "ALIQ_ICMS", "ALIQ_IPI"};

QString ChaveDaNFe(const TNFe &N)
{
    // A key from the document counts only with exactly 44 digits; its own ID comes first, then the
    // key in the protocol, and last one built from the invoice's fields.
    const QString lId = Digitos(N.infNFe.ID);
    if (lId.size() == 44)
        return lId;
    const QString lProt = Digitos(N.procNFe.chNFe);
    return lProt.size() == 44 ? lProt : ChaveDosCamposNFe(N);
}

const TDOZuDFeDANFeReport &Regras(const TDanfeOpcoes &AOpcoes)
{
    // The default rules are created at the first call and then shared by callers that bring none.
    // A static inside the function avoids depending on the start-up order of other units.
    static const TDOZuNFeDANFERelatorio kPadrao;
    return AOpcoes.Regras ? *AOpcoes.Regras : kPadrao;
}

// The notes' own separator (the component's line-break sign) becomes a line break.
QString Linhas(const TDOZuDFeDANFeReport &R, const QString &ATexto)
{
    QString r = ATexto;
    const QString lQuebra = R.CaractereQuebraDeLinha();
    // Replacing an empty string would insert a line break between all characters.
    if (!lQuebra.isEmpty())
        r.replace(lQuebra, S("\n"));
    return r.replace(S("\r\n"), S("\n")).trimmed();
}

void PreencherNFe(TAbsMemDataSet &d, const TNFe &N, const TDanfeOpcoes &AOpcoes)
{
    const TDOZuDFeDANFeReport &R = Regras(AOpcoes);
    const auto lSet = [&d](const char *ACampo, const QString &AValor) { d.FieldByName(S(ACampo))->SetAsString(AValor); };
    d.Append();
    const QString lChave = ChaveDaNFe(N);
    const bool lPapel = TDanfeNFe::ContingenciaEmPapel(N);
    const TenderEmit &e = N.Emit.EnderEmit;
    const TEnderDest &de = N.Dest.EnderDest;

    lSet("NUMERO", Numero9(N.Ide.nNF));
    lSet("SERIE", QStringLiteral("%1").arg(N.Ide.serie, 3, 10, QLatin1Char('0')));
    lSet("NUMERO_TEXTO", S("Nº ") + Numero9(N.Ide.nNF));
    lSet("SERIE_TEXTO", S("SÉRIE ") + QStringLiteral("%1").arg(N.Ide.serie, 3, 10, QLatin1Char('0')));
    // A type that is not tnSaida prints as an entry, 0.
    lSet("TIPO_NF", N.Ide.tpNF == tnSaida ? S("1") : S("0"));
    lSet("TIPO_TEXTO", N.Ide.tpNF == tnSaida ? S("1 - SAÍDA") : S("0 - ENTRADA"));
    // All nine values go in one arg call: with chained calls a percent sign and digit in a name
    // would be taken for a place marker.
    lSet("CANHOTO_TEXTO", S("RECEBEMOS DE %1 OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO "
                            "LADO. EMISSÃO: %2 VALOR TOTAL: R$ %3 DESTINATÁRIO: %4 - %5, %6 %7 - %8 - %9")
                              .arg(N.Emit.xNome, Data(N.Ide.dEmi), Moeda(N.Total.ICMSTot.vNF), N.Dest.xNome, de.xLgr,
                                   de.nro, de.xBairro, de.xMun, de.UF));
    lSet("EMITENTE_NOME", R.ManterNomeImpresso(N.Emit.xNome, N.Emit.xFant));
    QStringList lEnd;
    lEnd << (e.xLgr + S(", ") + e.nro + (e.xCpl.isEmpty() ? QString() : S(" ") + e.xCpl)) << e.xBairro + S(" - ") + CEP(e.CEP)
         << e.xMun + S(" - ") + e.UF;
    if (!e.fone.isEmpty())
        lEnd << S("Fone: ") + Fone(e.fone);
    lSet("EMITENTE_ENDERECO", lEnd.join(QLatin1Char('\n')));
    lSet("EMITENTE_RESUMO", N.Emit.xNome + S("\nCNPJ/CPF: ") + CNPJCPF(N.Emit.CNPJCPF) + S("  IE: ") + N.Emit.IE + S("  UF: ") + e.UF);
    lSet("EMITENTE_IE", N.Emit.IE);
    lSet("EMITENTE_IEST", N.Emit.IEST);
    lSet("EMITENTE_CNPJ", CNPJCPF(N.Emit.CNPJCPF));
    lSet("EMITENTE_IM", N.Emit.IM);
    lSet("CHAVE", lChave);
    lSet("CHAVE_FORMATADA", TDanfeNFe::ChaveFormatada(lChave));
    lSet("CONSULTA_TEXTO", S("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal "
                             "ou no site da Sefaz Autorizadora"));
    lSet("NATUREZA_OPERACAO", N.Ide.natOp);
    if (lPapel) {
        // Contingency data takes the place of the authorisation protocol: the bare string in its
        // own column, and the same string in groups of four as the protocol text.
        const QString lDados = TDOZuNFe::GerarChaveContingencia(N);
        lSet("DADOS_CONTINGENCIA", lDados);
        lSet("PROTOCOLO_ROTULO", S("DADOS DA NF-e"));
        lSet("PROTOCOLO_TEXTO", Agrupar(lDados));
    } else {
        lSet("PROTOCOLO_ROTULO", AOpcoes.Denegada ? S("PROTOCOLO DE DENEGAÇÃO DE USO") : QString());
        // Without a protocol the text is left unset, so no lone dash is printed.
        if (!N.procNFe.nProt.isEmpty())
            lSet("PROTOCOLO_TEXTO", N.procNFe.nProt + S(" - ") + Data(N.procNFe.dhRecbto) + S(" ") + Hora(N.procNFe.dhRecbto));
    }
    lSet("DEST_NOME", N.Dest.xNome);
    // A recipient without CNPJ or CPF is identified by the foreign identification instead.
    lSet("DEST_CNPJ", CNPJCPF(N.Dest.CNPJCPF.isEmpty() ? N.Dest.idEstrangeiro : N.Dest.CNPJCPF));
    lSet("DEST_ENDERECO", de.xLgr + (de.nro.isEmpty() ? QString() : S(", ") + de.nro) + (de.xCpl.isEmpty() ? QString() : S(" ") + de.xCpl));
    lSet("DEST_BAIRRO", de.xBairro);
    lSet("DEST_CEP", CEP(de.CEP));
    lSet("DEST_MUNICIPIO", de.xMun);
    lSet("DEST_FONE", Fone(de.fone));
    lSet("DEST_UF", de.UF);
    lSet("DEST_IE", N.Dest.IE);
    lSet("DEST_RESUMO", N.Dest.xNome + S("\nCNPJ/CPF: ") + CNPJCPF(N.Dest.CNPJCPF) + S("  IE: ") + N.Dest.IE + S("  UF: ") + de.UF);
    lSet("DATA_EMISSAO", Data(N.Ide.dEmi));
    lSet("DATA_SAIDA", Data(N.Ide.dSaiEnt));
    lSet("HORA_SAIDA", Hora(N.Ide.dSaiEnt));

    QStringList lFatura;
    if (!N.Cobr.Fat.nFat.isEmpty())
        lFatura << S("Fatura: %1  Valor original: %2  Desconto: %3  Valor líquido: %4")
                       .arg(N.Cobr.Fat.nFat, Moeda(N.Cobr.Fat.vOrig), Moeda(N.Cobr.Fat.vDesc), Moeda(N.Cobr.Fat.vLiq));
    QStringList lDups;
    for (int i = 0; i < N.Cobr.Dup.Count(); ++i) {
        const TDupCollectionItem &dup = N.Cobr.Dup[i];
        lDups << S("%1  %2  %3").arg(dup.nDup, Data(dup.dVenc), Moeda(dup.vDup));
    }
    if (!lDups.isEmpty())
        lFatura << lDups.join(S("    "));
    lSet("FATURA_TEXTO", lFatura.join(QLatin1Char('\n')));

    const TICMSTot &t = N.Total.ICMSTot;
    lSet("TOTAL_BC", Moeda(t.vBC));
    lSet("TOTAL_ICMS", Moeda(t.vICMS));
    lSet("TOTAL_BCST", Moeda(t.vBCST));
    lSet("TOTAL_ST", Moeda(t.vST));
    lSet("TOTAL_TRIBUTOS", Moeda(t.vTotTrib));
    lSet("TOTAL_PRODUTOS", Moeda(t.vProd));
    lSet("TOTAL_FRETE", Moeda(t.vFrete));
    lSet("TOTAL_SEGURO", Moeda(t.vSeg));
    // The discount is worked out by the report's rules, as it is for each item, and is not read
    // straight from the totals here.
    lSet("TOTAL_DESCONTO", TDanfeNFe::Valor(R.CalcularValorDescontoTotal(N)));
    lSet("TOTAL_OUTRAS", Moeda(t.vOutro));
    lSet("TOTAL_IPI", Moeda(t.vIPI));
    lSet("TOTAL_NOTA", Moeda(t.vNF));
    lSet("TOTAL_II", Moeda(t.vII));
    // The interstate sale to a final consumer: the shares of the destination and origin states.
    lSet("TOTAL_ICMS_UF_REMET", Moeda(t.vICMSUFRemet));
    lSet("TOTAL_ICMS_UF_DEST", Moeda(t.vICMSUFDest));
    lSet("TOTAL_FCP_UF_DEST", Moeda(t.vFCPUFDest));

    const TTransp &tr = N.Transp;
    lSet("TRANSP_NOME", tr.Transporta.xNome);
    lSet("TRANSP_FRETE", Frete(tr.modFrete));
    lSet("TRANSP_ANTT", tr.veicTransp.RNTC);
    lSet("TRANSP_PLACA", tr.veicTransp.placa);
    lSet("TRANSP_PLACA_UF", tr.veicTransp.UF);
    lSet("TRANSP_CNPJ", CNPJCPF(tr.Transporta.CNPJCPF));
    lSet("TRANSP_ENDERECO", tr.Transporta.xEnder);
    lSet("TRANSP_MUNICIPIO", tr.Transporta.xMun);
    lSet("TRANSP_UF", tr.Transporta.UF);
    lSet("TRANSP_IE", tr.Transporta.IE);
    if (tr.Vol.Count() > 0) {
        int lQtd = 0;
        double lBruto = 0, lLiquido = 0;
        // Quantities and weights are summed over all volumes, while species, brand and numbering
        // come from the first: entries of 2 and 3 volumes weighing 10.5 and 4.25 give 5 and
        // 14,750.
        for (int i = 0; i < tr.Vol.Count(); ++i) {
            lQtd += tr.Vol[i].qVol;
            lBruto += tr.Vol[i].pesoB.ToDouble();
            lLiquido += tr.Vol[i].pesoL.ToDouble();
        }
        lSet("VOL_QUANTIDADE", QString::number(lQtd));
        lSet("VOL_ESPECIE", tr.Vol[0].esp);
        lSet("VOL_MARCA", tr.Vol[0].marca);
        lSet("VOL_NUMERACAO", tr.Vol[0].nVol);
        lSet("VOL_PESO_BRUTO", TDanfeNFe::Valor(lBruto, 3));
        lSet("VOL_PESO_LIQUIDO", TDanfeNFe::Valor(lLiquido, 3));
    }
    const TISSQNtot &iss = N.Total.ISSQNtot;
    lSet("ISSQN_SERVICOS", Moeda(iss.vServ));
    lSet("ISSQN_BASE", Moeda(iss.vBC));
    lSet("ISSQN_VALOR", Moeda(iss.vISS));

    // The order of the appends is the printed order: warning and legal notices stand before the
    // invoice's own notes, and each starts on its own line.
    QStringList lInf;
    if (!AOpcoes.Aviso.isEmpty())
        lInf << AOpcoes.Aviso;
    if (N.Ide.tpAmb == taHomologacao)
        lInf << S("NF-e EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (AOpcoes.SemValorFiscal)
        lInf << S("DOCUMENTO NÃO AUTORIZADO PELA SEFAZ - SEM VALOR FISCAL");
    if (lPapel)
        lInf << S("DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS. Entrada em contingência: %1 %2. "
                  "Justificativa: %3")
                    .arg(Data(N.Ide.dhCont), Hora(N.Ide.dhCont), N.Ide.xJust);
    // The braces fix the order of the notes; a text that is blank after trimming is left out, so
    // no empty line appears.
    for (const QString &lTexto : {R.ManterInfCompl(N), R.ManterInfContr(N), R.ManterObsFisco(N),
                                  R.ManterProcreferenciado(N)})
        if (const QString lLinhas = Linhas(R, lTexto); !lLinhas.isEmpty())
            lInf << lLinhas;
    lSet("INFORMACOES", lInf.join(QLatin1Char('\n')));
    lSet("FISCO", Linhas(R, R.ManterInfAdFisco(N)));
    // A denial wins over a cancellation when both are set.
    lSet("MARCA", AOpcoes.Denegada ? S("NF-e DENEGADA") : AOpcoes.Cancelada ? S("NF-e CANCELADA") : QString());
    if (!AOpcoes.Logo.isEmpty())
        d.FieldByName(S("LOGO"))->SetAsBytes(AOpcoes.Logo);
    d.Post();
    d.First();
}

void PreencherItens(TAbsMemDataSet &d, const TNFe &N, const TDOZuDFeDANFeReport &R)
{
    for (int i = 0; i < N.Det.Count(); ++i) {
        const TDetCollectionItem &it = N.Det[i];
        const TProd &p = it.Prod;
        const TICMS &icms = it.Imposto.ICMS;
        const QString lOrig = PcnOrigemMercadoriaParaTexto(icms.orig);
        // A document whose CST or CSOSN is missing for its regime still prints what it has.
        QString lCst = R.ManterCst(N.Emit.CRT, icms.CSOSN, icms.CST);
        // CST is tried first, and CSOSN is printed when CST is empty.
        if (lCst.isEmpty())
            lCst = icms.CST != cstVazio ? PcnCSTIcmsParaTexto(icms.CST) : PcnCSOSNParaTexto(icms.CSOSN);
        // Values stand in the order of kCamposItens. The rules that take an item index get it
        // counted from 1, hence i + 1. Origin and tax code join in one cell: origin 0 and CST 60
        // give 060. Where a text has several lines, their ends are reduced to a bare line feed.
        const QString lValores[] = {R.ManterCodigo(p.cEAN, p.cProd),
                                    R.ManterXProd(N, i + 1).replace(S("\r\n"), S("\n")),
                                    p.NCM,
                                    lOrig + lCst,
                                    p.CFOP,
                                    R.ManterUnidades(p.uCom, QString()).replace(S("\r\n"), S("\n")),
                                    R.ManterQuantidades(p.qCom.ToDouble()).replace(S("\r\n"), S("\n")),
                                    R.ManterValoresUnitarios(p.vUnCom).replace(S("\r\n"), S("\n")),
                                    R.ManterVprod(p.vProd.ToDouble(), p.vDesc.ToDouble()),
                                    TDanfeNFe::Valor(R.CalcularValorDescontoItem(N, i + 1)),
                                    Moeda(icms.vBC),
                                    Moeda(icms.vICMS),
                                    Moeda(it.Imposto.IPI.vIPI),
                                    Moeda(icms.pICMS),
                                    Moeda(it.Imposto.IPI.pIPI)};
        d.Append();
        for (int c = 0; c < kCamposItens.size(); ++c)
            d.Fields()[c]->SetAsString(lValores[c]);
        d.Post();
    }
    d.First();
}

void Visivel(TRelatorio &r, const char *ANome, bool AVisivel)
{
    // The layouts need not contain the same items: a name that is missing is skipped.
    if (TRelItem *i = r.ItemPorNome(S(ANome)))
        i->SetVisivel(AVisivel);
}

// Sheets after the first lose the receipt stub (the band shrinks and the issuer moves up)
// and keep the footer's room blank: the additional information belongs to the first sheet.
// A sheet is the first when the title has not printed yet in this run; the summary, at the
// end of each run, makes the next run start on a first sheet again.
struct TFolhas {
    // Set by the title band and cleared by the summary; the page header reads it before the title
    // prints.
    bool TituloImpresso = false;
    // Decided in the page header and read again by the footer of the same sheet.
    bool Primeira = true;
    // Height the later sheets give up; it stays 0 when the layout has no stub items, and then
    // nothing moves.
    double AlturaCanhoto = 0;
    double AlturaCabecalho = 0;
    // Original vertical positions, so each shift starts from the layout and does not add up over
    // sheets.
    std::vector<std::pair<TRelItem *, double>> Posicoes;
};

void PrepararFolhas(TRelatorio &r, const std::shared_ptr<TFolhas> &f)
{
    TRelBanda *cab = r.Banda(TRelTipoBanda::CabecalhoPagina);
    TRelBanda *rod = r.Banda(TRelTipoBanda::RodapePagina);
    if (!cab)
        return;
    f->AlturaCabecalho = cab->Altura();
    for (int i = 0; i < cab->QuantidadeItens(); ++i) {
        TRelItem *it = cab->Item(i);
        f->Posicoes.emplace_back(it, it->Y());
        // The lowest stub edge counts, plus a gap of 1.4. A stub item at 10 with height 15 gives
        // 26.4, so on later sheets an issuer item at 30 moves to 3.6.
        if (it->Nome().startsWith(QLatin1String("Canhoto")))
            f->AlturaCanhoto = std::max(f->AlturaCanhoto, it->Y() + it->Altura() + 1.4);
    }
    // The handler holds the shared state, which therefore lives as long as the band keeps the
    // handler; the band itself is captured as a plain pointer into the report. The header runs
    // before the title, so on the first sheet the flag is still false.
    cab->BeforePrint = [f, cab](TRelBanda *) {
        f->Primeira = !f->TituloImpresso;
        const double lDesloca = f->Primeira ? 0 : f->AlturaCanhoto;
        for (auto &[it, y] : f->Posicoes) {
            if (it->Nome().startsWith(QLatin1String("Canhoto")))
                it->SetVisivel(f->Primeira);
            else
                it->SetPosicao(it->X(), y - lDesloca, it->Largura(), it->Altura());
        }
        // The band shrinks by the same amount as the items moved, which frees that space for the
        // sheet's body.
        cab->SetAltura(f->AlturaCabecalho - lDesloca);
    };
    if (TRelBanda *tit = r.Banda(TRelTipoBanda::Titulo))
        tit->BeforePrint = [f](TRelBanda *) { f->TituloImpresso = true; };
    // Without this reset a second run would start as a later sheet, with no stub.
    if (TRelBanda *sum = r.Banda(TRelTipoBanda::Sumario))
        sum->BeforePrint = [f](TRelBanda *) { f->TituloImpresso = false; };
    if (rod) {
        // The visibility at this moment is saved, so an item hidden by the layout or by the
        // constructor stays hidden on the first sheet too.
        std::vector<std::pair<TRelItem *, bool>> lItens;
        for (int i = 0; i < rod->QuantidadeItens(); ++i)
            lItens.emplace_back(rod->Item(i), rod->Item(i)->Visivel());
        rod->BeforePrint = [f, lItens](TRelBanda *) {
            for (const auto &[it, v] : lItens)
                it->SetVisivel(v && f->Primeira);
        };
    }
}

}  // namespace

class TDanfeRelatorio::TDados {
public:
    TTabela NFe{kCamposNFe, {S("LOGO")}};
    TTabela Itens{kCamposItens};
    std::shared_ptr<TFolhas> Folhas = std::make_shared<TFolhas>();
};

TDanfeRelatorio::TDanfeRelatorio(const TNFe &ANFe, TDOZuTipoImpressao ATipo, const TDanfeOpcoes &AOpcoes)
    : FRelatorio(std::make_unique<TRelatorio>()), FDados(std::make_unique<TDados>())
{
    // The layouts are resources, so they must be registered before LoadFromFile opens a path
    // starting with a colon.
    InicializarLayoutsDanfe();
    const bool lSimplificado = ATipo == tiSimplificado || ATipo == tiSimplificadoTipo2;
    TRelatorio &r = *FRelatorio;
    // A type that is neither simplified nor landscape gets the portrait layout.
    r.LoadFromFile(lSimplificado          ? S(":/danfe/relatorios/danfe-simplificado.zrl")
                   : ATipo == tiPaisagem ? S(":/danfe/relatorios/danfe-paisagem.zrl")
                                         : S(":/danfe/relatorios/danfe-retrato.zrl"));
    PreencherNFe(FDados->NFe.Dados(), ANFe, AOpcoes);
    r.PipelinePorNome(S("NFe"))->SetDataSet(&FDados->NFe.Dados());
    // For the simplified layout the items are neither filled in nor bound.
    if (!lSimplificado) {
        PreencherItens(FDados->Itens.Dados(), ANFe, Regras(AOpcoes));
        r.PipelinePorNome(S("Itens"))->SetDataSet(&FDados->Itens.Dados());
    }
    const bool lPapel = TDanfeNFe::ContingenciaEmPapel(ANFe);
    // SemValorFiscal shows the same mark as a document from homologation.
    Visivel(r, "MarcaAmbiente", ANFe.Ide.tpAmb == taHomologacao || AOpcoes.SemValorFiscal);
    Visivel(r, "Marca", AOpcoes.Cancelada || AOpcoes.Denegada);
    // The contingency barcode and the consultation text exclude each other.
    Visivel(r, "CodigoBarrasContingencia", lPapel);
    Visivel(r, "Consulta", !lPapel);
    Visivel(r, "ProtocoloRotuloVariante", lPapel || AOpcoes.Denegada);
    // A Simples Nacional issuer's items carry a CSOSN, not a CST.
    if (ANFe.Emit.CRT == crtSimplesNacional || ANFe.Emit.CRT == crtMEI)
        if (auto *t = dynamic_cast<TRelTexto *>(r.ItemPorNome(S("ColunaCST"))))
            t->SetTexto(S("O/CSOSN"));
    // Comes after the visibility changes, because the footer handler records the visibility it
    // finds.
    PrepararFolhas(r, FDados->Folhas);
    r.SetTitulo(S("DANFE ") + Numero9(ANFe.Ide.nNF));
}

TDanfeRelatorio::~TDanfeRelatorio() = default;

std::shared_ptr<TRelDocumento> TDanfeRelatorio::Gerar()
{
    return TRelGerador(*FRelatorio).Gerar();
}

std::shared_ptr<TRelDocumento> TDanfeNFe::Gerar(const TNFe &ANFe, TDOZuTipoImpressao ATipo, const TDanfeOpcoes &AOpcoes)
{
    return TDanfeRelatorio(ANFe, ATipo, AOpcoes).Gerar();
}

std::shared_ptr<TRelDocumento> TDanfeNFe::GerarSimplificado(const TNFe &ANFe, const TDanfeOpcoes &AOpcoes)
{
    return TDanfeRelatorio(ANFe, tiSimplificado, AOpcoes).Gerar();
}

void TDanfeNFe::GravarPDF(const TRelDocumento &ADocumento, const QString &AArquivo)
{
    try {
        TRelSaidaPDF::Gravar(ADocumento, AArquivo);
    } catch (...) {
        // A partial file must not pass for a finished PDF; the error still reaches the caller.
        QFile::remove(AArquivo);
        throw;
    }
}

void TDanfeNFe::Imprimir(const TRelDocumento &ADocumento, const QString &AImpressora)
{
    TRelSaidaPDF::Imprimir(ADocumento, AImpressora);
}

QString TDanfeNFe::Chave(const TNFe &ANFe)
{
    return ChaveDaNFe(ANFe);
}

QString TDanfeNFe::ChaveFormatada(const QString &AChave)
{
    // Accepts a key with a prefix or spaces and keeps its digits only.
    return Agrupar(Digitos(AChave));
}

QString TDanfeNFe::Valor(double AValor, int ACasas)
{
    return Brasil().toString(AValor, 'f', ACasas);
}

int TDanfeNFe::CasasNecessarias(double AValor, int AMinimo, int AMaximo)
{
    // AMinimo is returned even when it exceeds AMaximo.
    int lCasas = AMinimo;
    // Adds a decimal while the scaled value is not whole. For 1.125 starting at 2: 112.5 is 0.5
    // away from a whole number, 1125 is whole, so the result is 3. The tolerance absorbs binary
    // rounding, and a value such as 1/3 stops at AMaximo.
    while (lCasas < AMaximo
           && std::fabs(AValor * std::pow(10.0, lCasas) - std::round(AValor * std::pow(10.0, lCasas))) > 1e-6)
        ++lCasas;
    return lCasas;
}

QString TDanfeNFe::Quantidade(double AValor, int ACasas)
{
    // The leading colons pick the helper at the top. Without them the call would resolve to this
    // same method and recurse without end; the wrappers below need them for the same reason.
    return ::Quantidade(AValor, ACasas);
}

QString TDanfeNFe::CNPJCPF(const QString &ADocumento)
{
    return ::CNPJCPF(ADocumento);
}

QString TDanfeNFe::Numero9(int ANumero)
{
    return ::Numero9(ANumero);
}

QString TDanfeNFe::Data(TDateTime AData)
{
    return ::Data(AData);
}

QString TDanfeNFe::Hora(TDateTime AData)
{
    return ::Hora(AData);
}

bool TDanfeNFe::ContingenciaEmPapel(const TNFe &ANFe)
{
    // Other emission types, further contingency kinds included, count as normal here, so they
    // print the protocol block and the consultation text.
    return ANFe.Ide.tpEmis == teContingencia || ANFe.Ide.tpEmis == teFSDA;
}
