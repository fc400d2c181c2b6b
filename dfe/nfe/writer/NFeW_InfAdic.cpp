// The closing groups of infNFe: additional information, export, purchase, sugar cane and the
// technical responsible with the hash of its security code.
#include "TNFeXmlWriter.h"

#include "DOZuDFeUtil.h"
#include "DOZuValidadorCampos.h"
#include "StrUtils.h"

namespace {

// Last argument of RegistrarAlerta when a validator rejects a value; the rejected value is still
// written to the XML.
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
// Ends in a space because the callers append the limit as text: kMaximo + "10" ends in "Máximo
// 10".
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kDescObsFisco = QStringLiteral("Observações de interesse do Fisco");
const QString kDescUFEmbarque = QStringLiteral("Sigla da UF onde ocorrerá o embarque dos produtos");
const QString kDescLocalEmbarque = QStringLiteral("Local onde ocorrerá o embarque dos produtos");

// Compares layout versions with a small tolerance, since a decimal such as 3.10 has no exact
// double. A version that arrives as 3.0999999999999996 still counts as 3.10, while 3.00 stays
// clearly below it.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// The document's observations have the same shape as an item's: one routine writes both.
TobsItem Observacao(const QString &AxCampo, const QString &AxTexto)
{
    TobsItem o;
    o.xCampo = AxCampo;
    o.xTexto = AxTexto;
    return o;
}

// Appends the nodes in list order and leaves the list itself filled. A caller that reuses the list
// depends on the next CriarLista method clearing it first.
void Anexar(TDOZuXmlNode *APai, const TDOZuXmlNodeArray &ALista)
{
    for (TDOZuXmlNode *no : ALista)
        APai->AppendChild(no);
}

} // namespace

// Builds infAdic in a fixed order: the two free texts, then the obsCont, obsFisco and procRef
// nodes. The order of the calls is the order of the elements in the XML, so moving a call changes
// the document.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoInfAdic()
{
    const TInfAdic &inf = FNFe->InfAdic;
    // Text made only of blanks counts as empty, but a single entry in one of the three lists is
    // enough to create the group, even if both texts are blank.
    if (Trim(inf.infAdFisco).isEmpty() && Trim(inf.infCpl).isEmpty() && inf.obsCont.IsEmpty() && inf.obsFisco.IsEmpty()
        && inf.procRef.IsEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("infAdic"));
    AddNodeEm(no, tcStr, QStringLiteral("Z02"), QStringLiteral("infAdFisco"), 1, 2000, 0, inf.infAdFisco,
              QStringLiteral("Informações adicionais de interesse do Fisco"));
    AddNodeEm(no, tcStr, QStringLiteral("Z03"), QStringLiteral("infCpl"), 1, 5000, 0, inf.infCpl,
              QStringLiteral("Informações complementares de interesse do Contribuinte"));
    // One list serves all three builders. Each clears it on entry, so every result has to be
    // appended before the next builder runs; otherwise its nodes would be dropped from the list
    // and never reach the group.
    TDOZuXmlNodeArray lista;
    CriarListaObsCont(lista);
    Anexar(no, lista);
    CriarListaObsFisco(lista);
    Anexar(no, lista);
    CriarListaProcRef(lista);
    Anexar(no, lista);
    return no;
}

// Turns each contributor observation into an obsCont node through CriarGrupoObs, which also checks
// the field name.
void TNFeXmlWriter::CriarListaObsCont(TDOZuXmlNodeArray &AResult)
{
    const TobsContCollection &lista = FNFe->InfAdic.obsCont;
    AResult.clear();
    // Going over the limit only raises an alert. With 11 entries there is one alert and still 11
    // nodes, because nothing is cut off.
    if (lista.Count() > 10)
        RegistrarAlerta(QStringLiteral("Z04"), QStringLiteral("obsCont"), QStringLiteral("Observações de interesse do Contribuite"),
                        kMaximo + QStringLiteral("10"));
    // "ZO5" and "ZO8" are the identifiers as the layout prints them, with the letter O.
    for (const TobsContCollectionItem &o : lista)
        AResult.append(CriarGrupoObs(Observacao(o.xCampo, o.xTexto), QStringLiteral("obsCont"), QStringLiteral("ZO5"),
                                     QStringLiteral("Z06")));
}

// Works like CriarListaObsCont, but with the tax authority's tag and identifiers, so that alerts
// point to the right group.
void TNFeXmlWriter::CriarListaObsFisco(TDOZuXmlNodeArray &AResult)
{
    const TobsFiscoCollection &lista = FNFe->InfAdic.obsFisco;
    AResult.clear();
    if (lista.Count() > 10)
        RegistrarAlerta(QStringLiteral("Z07"), QStringLiteral("obsFisco"), kDescObsFisco, kMaximo + QStringLiteral("10"));
    // The entry is copied into a TobsItem because that is the only type CriarGrupoObs accepts.
    for (const TobsFiscoCollectionItem &o : lista)
        AResult.append(CriarGrupoObs(Observacao(o.xCampo, o.xTexto), QStringLiteral("obsFisco"), QStringLiteral("ZO8"),
                                     QStringLiteral("Z09")));
}

// Builds one procRef node per referenced process. An empty list gives an empty result and no
// alert.
void TNFeXmlWriter::CriarListaProcRef(TDOZuXmlNodeArray &AResult)
{
    const TprocRefCollection &lista = FNFe->InfAdic.procRef;
    AResult.clear();
    for (const TprocRefCollectionItem &p : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("procRef"));
        AddNodeEm(no, tcStr, QStringLiteral("Z11"), QStringLiteral("nProc"), 1, 60, 1, p.nProc,
                  QStringLiteral("Identificador do processo ou ato concessório"));
        AddNodeEm(no, tcStr, QStringLiteral("Z12"), QStringLiteral("indProc"), 1, 1, 1, IndicadorProcessoToStr(p.indProc),
                  QStringLiteral("Indicador da origem do processo"));
        // taNenhum stands for no act type, so the element is left out instead of being written
        // with a placeholder.
        if (p.tpAto != taNenhum)
            AddNodeEm(no, tcStr, QStringLiteral("Z13"), QStringLiteral("tpAto"), 2, 2, 0, TpAtoToStr(p.tpAto),
                      QStringLiteral("Tipo do Ato Concessório"));
        AResult.append(no);
    }
    // The count is checked after the loop, so entries beyond the hundredth are already in the
    // result when the alert is raised.
    if (lista.Count() > 100)
        RegistrarAlerta(QStringLiteral("Z10"), QStringLiteral("procRef"), kDescObsFisco, kMaximo + QStringLiteral("100"));
}

// Builds the export group for both generations of the layout. Version 3.10 changed the source
// fields and the element names together, so the value and its tag must be chosen by the same flag:
// 4.00 writes UFSaidaPais from e.UFSaidaPais, while 2.00 writes UFEmbarq from e.UFembarq.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoExporta()
{
    const TExporta &e = FNFe->exporta;
    const bool v310 = AoMenos(Versao(), 3.10);
    const QString uf = v310 ? e.UFSaidaPais : e.UFembarq;
    const QString local = v310 ? e.xLocExporta : e.xLocEmbarq;
    // Joining the two trimmed texts makes the group disappear only when both are blank. The
    // dispatch place is not looked at here, so it cannot create the group alone.
    if ((Trim(uf) + Trim(local)).isEmpty())
        return nullptr;
    // Kept in a variable because the element and its alert must carry the same name. XML names are
    // case sensitive, and the tag UFEmbarq differs from the field UFembarq.
    const QString tagUF = v310 ? QStringLiteral("UFSaidaPais") : QStringLiteral("UFEmbarq");
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("exporta"));
    AddNodeEm(no, tcStr, QStringLiteral("ZA02"), tagUF, 2, 2, 1, uf, kDescUFEmbarque);
    // Runs even for an empty state code, which happens when only the place is filled in.
    if (!ValidarSiglaUF(uf))
        RegistrarAlerta(QStringLiteral("ZA02"), tagUF, kDescUFEmbarque, kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("ZA03"), v310 ? QStringLiteral("xLocExporta") : QStringLiteral("xLocEmbarq"), 1, 60, 1,
              local, kDescLocalEmbarque);
    // This element is written only from 3.10 on; for older versions the field is ignored even if
    // filled.
    if (v310)
        AddNodeEm(no, tcStr, QStringLiteral("ZA04"), QStringLiteral("xLocDespacho"), 1, 60, 0, e.xLocDespacho,
                  QStringLiteral("Local de Despacho"));
    return no;
}

// Builds the purchase group. The three texts are independent of each other.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCompra()
{
    const TCompra &c = FNFe->compra;
    // One non-blank text is enough to create the group; blanks alone are not.
    if ((Trim(c.xNEmp) + Trim(c.xPed) + Trim(c.xCont)).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("compra"));
    AddNodeEm(no, tcStr, QStringLiteral("ZB02"), QStringLiteral("xNEmp"), 1, 22, 0, c.xNEmp, QStringLiteral("Nota de Empenho"));
    AddNodeEm(no, tcStr, QStringLiteral("ZB03"), QStringLiteral("xPed"), 1, 60, 0, c.xPed, QStringLiteral("Pedido"));
    AddNodeEm(no, tcStr, QStringLiteral("ZB04"), QStringLiteral("xCont"), 1, 60, 0, c.xCont, QStringLiteral("Contrato"));
    return no;
}

// Builds the sugar cane group, with the daily supplies before the quantity totals and the
// deductions before the amounts.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCana()
{
    const Tcana &c = FNFe->cana;
    // Only the texts and the lists decide whether the group exists. Totals filled in without any
    // of them produce nothing.
    if (Trim(c.safra).isEmpty() && Trim(c.ref).isEmpty() && c.fordia.IsEmpty() && c.deduc.IsEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("cana"));
    AddNodeEm(no, tcStr, QStringLiteral("ZC02"), QStringLiteral("safra"), 4, 9, 0, c.safra, QStringLiteral("Identificação da safra"));
    AddNodeEm(no, tcStr, QStringLiteral("ZC03"), QStringLiteral("ref"), 4, 9, 0, c.ref, QStringLiteral("Mês e ano de referência"));
    TDOZuXmlNodeArray lista;
    CriarListaForDia(lista);
    Anexar(no, lista);
    // The totals are written as stored. They are not summed from forDia or deduc, so whoever fills
    // the data has to keep them consistent.
    AddNodeEm(no, tcDe10, QStringLiteral("ZC07"), QStringLiteral("qTotMes"), 1, 21, 1, c.qTotMes,
              QStringLiteral("Quantidade Total do Mês"));
    AddNodeEm(no, tcDe10, QStringLiteral("ZC08"), QStringLiteral("qTotAnt"), 1, 21, 1, c.qTotAnt,
              QStringLiteral("Quantidade Total Anterior"));
    AddNodeEm(no, tcDe10, QStringLiteral("ZC09"), QStringLiteral("qTotGer"), 1, 21, 1, c.qTotGer,
              QStringLiteral("Quantidade Total Geral"));
    // Reuses the list that held the daily supplies; the builder clears it, so those nodes are not
    // appended twice.
    CriarListaDeduc(lista);
    Anexar(no, lista);
    AddNodeEm(no, tcDe2, QStringLiteral("ZC13"), QStringLiteral("vFor"), 1, 15, 1, c.vFor, QStringLiteral("Valor dos Fornecimentos"));
    AddNodeEm(no, tcDe2, QStringLiteral("ZC14"), QStringLiteral("vTotDed"), 1, 15, 1, c.vTotDed,
              QStringLiteral("Valor Total da Dedução"));
    AddNodeEm(no, tcDe2, QStringLiteral("ZC15"), QStringLiteral("vLiqFor"), 1, 15, 1, c.vLiqFor,
              QStringLiteral("Valor Líquido dos Fornecimentos"));
    return no;
}

// Builds one forDia node per entry, in list order, without merging entries that repeat a day.
void TNFeXmlWriter::CriarListaForDia(TDOZuXmlNodeArray &AResult)
{
    const TForDiaCollection &lista = FNFe->cana.fordia;
    AResult.clear();
    if (lista.Count() > 31)
        RegistrarAlerta(QStringLiteral("ZC04"), QStringLiteral("forDia"), QStringLiteral("Grupo de Fornecimento diário de cana"),
                        kMaximo + QStringLiteral("31"));
    for (const TForDiaCollectionItem &d : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("forDia"));
        // The day is an attribute, not a child element, and QString::number adds no leading zero:
        // day 5 becomes "5".
        no->SetAttribute(QStringLiteral("dia"), QString::number(d.dia));
        AddNodeEm(no, tcDe10, QStringLiteral("ZC06"), QStringLiteral("qtde"), 11, 21, 1, d.qtde, QStringLiteral("Quantidade"));
        AResult.append(no);
    }
}

// Builds one deduc node per deduction; more than 10 raises an alert but all of them are kept.
void TNFeXmlWriter::CriarListaDeduc(TDOZuXmlNodeArray &AResult)
{
    const TDeducCollection &lista = FNFe->cana.deduc;
    AResult.clear();
    if (lista.Count() > 10)
        RegistrarAlerta(QStringLiteral("ZC10"), QStringLiteral("deduc"), QStringLiteral("Grupo de Deduções – Taxas e Contribuições"),
                        kMaximo + QStringLiteral("10"));
    for (const TDeducCollectionItem &d : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("deduc"));
        AddNodeEm(no, tcStr, QStringLiteral("ZC11"), QStringLiteral("xDed"), 1, 60, 1, d.xDed, QStringLiteral("Descrição da Dedução"));
        AddNodeEm(no, tcDe2, QStringLiteral("ZC12"), QStringLiteral("vDed"), 1, 15, 1, d.vDed, QStringLiteral("Valor da Dedução"));
        AResult.append(no);
    }
}

// Builds the technical responsible group. The CNPJ alone decides whether it exists; with an empty
// CNPJ the contact data are ignored.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoInfRespTec()
{
    const TinfRespTec &r = FNFe->infRespTec;
    if (r.CNPJ.isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("infRespTec"));
    no->AppendChild(AddElementoCNPJ(QStringLiteral("#82"), r.CNPJ, 1058, true));
    AddNodeEm(no, tcStr, QStringLiteral("#083"), QStringLiteral("xContato"), 2, 60, 1, r.xContato,
              QStringLiteral("Nome da pessoa a ser contatada"));
    AddNodeEm(no, tcStr, QStringLiteral("#084"), QStringLiteral("email"), 6, 60, 1, r.email, QStringLiteral("Endereço de E-mail"));
    AddNodeEm(no, tcStr, QStringLiteral("#085"), QStringLiteral("fone"), 7, 12, 1, r.fone, QStringLiteral("Telefone"));
    // Only the hash of the security code leaves the writer; the code itself is never written
    // nor put into an alert.
    if (IdCSRT != 0 && !CSRT.isEmpty()) {
        // The identifier and the hash are written as a pair: if either IdCSRT or CSRT is unset,
        // both elements are left out and the rest of the group stays.
        AddNodeEm(no, tcInt, QStringLiteral("#086"), QStringLiteral("idCSRT"), 2, 2, 1, IdCSRT,
                  QStringLiteral("Identificador do código de segurança do responsável técnico"));
        // The hash is calculated from the security code and the access key, so FpChaveNFe must
        // already hold this document's key when the method runs.
        AddNodeEm(no, tcStr, QStringLiteral("#087"), QStringLiteral("hashCSRT"), 28, 28, 1, CalcularHashCSRT(CSRT, FpChaveNFe),
                  QStringLiteral("Hash do token do código de segurança do responsável técnico"));
    }
    return no;
}
