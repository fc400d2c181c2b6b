// The specific product groups inside prod: new vehicles, medicines, weapons and fuels.
#include "TNFeXmlWriter.h"

#include "DOZuValidadorCampos.h"
#include "StrUtils.h"

namespace {

// Texts shared by several alerts. kMaximo ends with a blank because the limit is appended to it,
// as in "Máximo 500".
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kDescUFCons = QStringLiteral("Sigla da UF de consumo");
const QString kDescNumeroItem = QStringLiteral("Numero do item");
// The ANP code of liquefied petroleum gas, the only product with the LPG percentages.
constexpr int kCodigoANPGLP = 210203001;

// Compares layout versions held as double. The small tolerance absorbs rounding, so a 4.00 that
// arrives as 3.9999999999 still counts as 4.00, while 3.10 does not.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

// Strictly above zero, so zero and negative amounts count as not filled.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

} // namespace

// Picks one specific group for the item and appends it to prod. The result is true only for a
// group appended here: it is false when nothing is filled and also when nRECOPI is the choice.
bool TNFeXmlWriter::AnexarGrupoEspecifico(TDOZuXmlNode *AProd, int Idx)
{
    const TProd &prod = FNFe->Det[Idx].Prod;
    // The layout takes at most one of these per item: the first one filled is written and the
    // others are reported, never mixed into a prod the schema rejects.
    struct TCandidato { bool presente; const char *id; const char *tag; };
    // The order is the priority, and the positions are the case numbers of the switch below, so a
    // new or moved row has to change both. The tests for veicProd and comb match the ones in their
    // builders, which return null otherwise.
    const TCandidato candidatos[] = {
        {!Trim(prod.veicProd.chassi).isEmpty(), "J01", "veicProd"},
        {!prod.med.IsEmpty(), "K01", "med"},
        {!prod.arma.IsEmpty(), "L01", "arma"},
        {prod.comb.cProdANP > 0, "LA01", "comb"},
        {!Trim(prod.nRECOPI).isEmpty(), "L109", "nRECOPI"},
    };
    // Stays at -1 when no group is filled; the switch then falls to its default and the result is
    // false.
    int escolhido = -1;
    for (int i = 0; i < int(std::size(candidatos)); ++i) {
        if (!candidatos[i].presente)
            continue;
        // The first filled group takes the slot and each later one raises an alert under its own
        // id. With a chassi and a cProdANP both filled, veicProd is written and comb is reported
        // as LA01.
        if (escolhido < 0)
            escolhido = i;
        else
            RegistrarAlerta(QLatin1String(candidatos[i].id), QLatin1String(candidatos[i].tag),
                            QStringLiteral("Grupo específico do produto"),
                            QStringLiteral("Informe só um grupo específico do produto: veicProd, med, arma, comb ou nRECOPI"));
    }
    // Only med and arma use this list, since they can give several elements per item. The other
    // two groups are single nodes and go straight into prod.
    TDOZuXmlNodeArray lista;
    switch (escolhido) {
    case 0: AProd->AppendChild(CriarGrupoVeicProd(Idx)); break;
    case 1: CriarListaMed(lista, Idx); break;
    case 2: CriarListaArma(lista, Idx); break;
    case 3: AProd->AppendChild(CriarGrupoComb(Idx)); break;
    default: break;
    }
    for (TDOZuXmlNode *no : lista)
        AProd->AppendChild(no);
    // nRECOPI is written by prod itself, only when it is the one group of the item.
    return escolhido >= 0 && escolhido < 4;
}

// Builds the vehicle group, or returns null when the chassi is blank. Children come out in the
// order of the calls, which follows the layout ids from J02 to J26, so a call must not be moved.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoVeicProd(int Idx)
{
    const TveicProd &v = FNFe->Det[Idx].Prod.veicProd;
    if (Trim(v.chassi).isEmpty())
        return nullptr;
    // Version 2.00 changes the group in two ways: J07 and J13 get other tag names, and three
    // elements are added at the end.
    const bool v200 = AoMenos(Versao(), 2.00);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("veicProd"));
    AddNodeEm(no, tcStr, QStringLiteral("J02"), QStringLiteral("tpOp"), 1, 1, 1, TipoOperacaoVeiculoToStr(v.tpOP),
              QStringLiteral("Tipo da operação"));
    AddNodeEm(no, tcStr, QStringLiteral("J03"), QStringLiteral("chassi"), 17, 17, 1, v.chassi, QStringLiteral("Número do chassi"));
    AddNodeEm(no, tcStr, QStringLiteral("J04"), QStringLiteral("cCor"), 1, 4, 1, v.cCor, QStringLiteral("Cor do Veículo"));
    AddNodeEm(no, tcStr, QStringLiteral("J05"), QStringLiteral("xCor"), 1, 40, 1, v.xCor, QStringLiteral("Descrição da Cor"));
    AddNodeEm(no, tcStr, QStringLiteral("J06"), QStringLiteral("pot"), 1, 4, 1, v.pot, QStringLiteral("Potência Motor"));
    // The same field and layout id under two names: cilin from 2.00, CM3 before.
    AddNodeEm(no, tcStr, QStringLiteral("J07"), v200 ? QStringLiteral("cilin") : QStringLiteral("CM3"), 4, 4, 1, v.Cilin,
              QStringLiteral("Cilindradas"));
    AddNodeEm(no, tcStr, QStringLiteral("J08"), QStringLiteral("pesoL"), 0, 9, 1, v.pesoL, QStringLiteral("Peso Líquido (em kg)"));
    AddNodeEm(no, tcStr, QStringLiteral("J09"), QStringLiteral("pesoB"), 0, 9, 1, v.pesoB, QStringLiteral("Peso Bruto (em kg)"));
    AddNodeEm(no, tcStr, QStringLiteral("J10"), QStringLiteral("nSerie"), 0, 9, 1, v.nSerie, QStringLiteral("Número de série"));
    AddNodeEm(no, tcStr, QStringLiteral("J11"), QStringLiteral("tpComb"), 1, 2, 1, v.tpComb, QStringLiteral("Tipo de combustível"));
    AddNodeEm(no, tcStr, QStringLiteral("J12"), QStringLiteral("nMotor"), 0, 21, 1, v.nMotor, QStringLiteral("Número de Motor"));
    // Renamed like the engine capacity: CMT from 2.00, CMKG before. The value passed is the same.
    AddNodeEm(no, tcStr, QStringLiteral("J13"), v200 ? QStringLiteral("CMT") : QStringLiteral("CMKG"), 9, 9, 1, v.CMT,
              QStringLiteral("Capacidade Máxima de Tração"));
    AddNodeEm(no, tcStr, QStringLiteral("J14"), QStringLiteral("dist"), 0, 4, 1, v.dist, QStringLiteral("Distância entre os eixos"));
    // The years, like tpVeic and espVeic, are passed as integers, whereas the weights and the
    // power above are texts and go out from text fields.
    AddNodeEm(no, tcInt, QStringLiteral("J16"), QStringLiteral("anoMod"), 0, 4, 1, v.anoMod,
              QStringLiteral("Ano do Modelo de Fabricação"));
    AddNodeEm(no, tcInt, QStringLiteral("J17"), QStringLiteral("anoFab"), 0, 4, 1, v.anoFab, QStringLiteral("Ano de Fabricação"));
    AddNodeEm(no, tcStr, QStringLiteral("J18"), QStringLiteral("tpPint"), 0, 1, 1, v.tpPint, QStringLiteral("Tipo de Pintura"));
    AddNodeEm(no, tcInt, QStringLiteral("J19"), QStringLiteral("tpVeic"), 0, 2, 1, v.tpVeic, QStringLiteral("Tipo de Veículo"));
    AddNodeEm(no, tcInt, QStringLiteral("J20"), QStringLiteral("espVeic"), 0, 1, 1, v.espVeic, QStringLiteral("Espécie de veículo"));
    AddNodeEm(no, tcStr, QStringLiteral("J21"), QStringLiteral("VIN"), 0, 1, 1, v.VIN, QStringLiteral("Condição do VIN"));
    AddNodeEm(no, tcStr, QStringLiteral("J22"), QStringLiteral("condVeic"), 0, 1, 1, CondicaoVeiculoToStr(v.condVeic),
              QStringLiteral("Condições do Veículo"));
    AddNodeEm(no, tcStr, QStringLiteral("J23"), QStringLiteral("cMod"), 0, 6, 1, v.cMod, QStringLiteral("Modelo do Veículo"));
    // Earlier layouts do not get these three, so for them the group ends with cMod.
    if (v200) {
        AddNodeEm(no, tcStr, QStringLiteral("J24"), QStringLiteral("cCorDENATRAN"), 0, 2, 1, v.cCorDENATRAN,
                  QStringLiteral("Código da Cor DENATRAN"));
        AddNodeEm(no, tcInt, QStringLiteral("J25"), QStringLiteral("lota"), 1, 3, 1, v.lota, QStringLiteral("Indicador de lotação"));
        AddNodeEm(no, tcInt, QStringLiteral("J26"), QStringLiteral("tpRest"), 1, 1, 1, v.tpRest, QStringLiteral("Restrição"));
    }
    return no;
}

// Fills AResult with the med elements of the item. Up to 3.10 an entry describes a batch, with its
// quantity and dates; from 4.00 it carries the ANVISA code instead, and only the first entry is
// written.
void TNFeXmlWriter::CriarListaMed(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TMedCollection &lista = FNFe->Det[Idx].Prod.med;
    const bool v400 = AoMenos(Versao(), 4.00);
    // The limit works differently on each side. From 4.00 it cuts the list after one entry; before
    // that it only triggers the alert, and entries past 500 are still written.
    const int limite = v400 ? 1 : 500;
    const QString descANVISA = QStringLiteral("Código de Produto da ANVISA");
    // The list is replaced and not extended, so the caller may pass one that was used before.
    AResult.clear();
    for (int i = 0; i < lista.Count(); ++i) {
        // From 4.00 the layout takes a single med; the extra entries are only reported.
        if (v400 && i >= limite)
            break;
        const TMedCollectionItem &m = lista[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("med"));
        if (v400) {
            AddNodeEm(no, tcStr, QStringLiteral("K01a"), QStringLiteral("cProdANVISA"), 6, 13, 1, m.cProdANVISA, descANVISA);
            // The 0 before the value makes this element optional, while cProdANVISA above it is
            // required.
            AddNodeEm(no, tcStr, QStringLiteral("K01b"), QStringLiteral("xMotivoIsencao"), 1, 255, 0, m.xMotivoIsencao, descANVISA);
        } else {
            AddNodeEm(no, tcStr, QStringLiteral("K02"), QStringLiteral("nLote"), 1, 20, 1, m.nLote,
                      QStringLiteral("Número do Lote do medicamento"));
            AddNodeEm(no, tcDe3, QStringLiteral("K03"), QStringLiteral("qLote"), 0, 11, 1, m.qLote,
                      QStringLiteral("Quantidade de produto no Lote do medicamento"));
            // The date is wrapped in a Variant made explicitly as a date, to go with the tcDat
            // type of the element.
            AddNodeEm(no, tcDat, QStringLiteral("K04"), QStringLiteral("dFab"), 10, 10, 1, Variant::FromDate(m.dFab),
                      QStringLiteral("Data de fabricação"));
            AddNodeEm(no, tcDat, QStringLiteral("K05"), QStringLiteral("dVal"), 10, 10, 1, Variant::FromDate(m.dVal),
                      QStringLiteral("Data de validade"));
        }
        // Common to both forms of the group and last in each, so it stays outside the version
        // branches.
        AddNodeEm(no, tcDe2, QStringLiteral("K06"), QStringLiteral("vPMC"), 0, 15, 1, m.vPMC,
                  QStringLiteral("Preço Máximo ao Consumidor"));
        AResult.append(no);
    }
    // Compares the count of the source collection, not of AResult, which from 4.00 never goes past
    // one. Two medicines in 4.00 give one element and an alert ending in "Máximo 1"; 501 in 3.10
    // give 501 elements and one ending in "Máximo 500".
    if (lista.Count() > limite)
        RegistrarAlerta(QStringLiteral("K01"), QStringLiteral("med"), kDescNumeroItem, kMaximo + QString::number(limite));
}

// Creates one arma element per entry, with no difference between versions. Going over 500 raises
// an alert but drops nothing.
void TNFeXmlWriter::CriarListaArma(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TArmaCollection &lista = FNFe->Det[Idx].Prod.arma;
    AResult.clear();
    for (const TArmaCollectionItem &a : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("arma"));
        AddNodeEm(no, tcStr, QStringLiteral("L02"), QStringLiteral("tpArma"), 1, 1, 1, TipoArmaToStr(a.tpArma),
                  QStringLiteral("Indicador do tipo de arma de fogo"));
        AddNodeEm(no, tcStr, QStringLiteral("L03"), QStringLiteral("nSerie"), 1, 15, 1, a.nSerie, QStringLiteral("Número de série"));
        AddNodeEm(no, tcStr, QStringLiteral("L04"), QStringLiteral("nCano"), 1, 15, 1, a.nCano,
                  QStringLiteral("Numero de série do cano"));
        AddNodeEm(no, tcStr, QStringLiteral("L05"), QStringLiteral("descr"), 1, 256, 1, a.descr, QStringLiteral("Descrição completa"));
        AResult.append(no);
    }
    if (lista.Count() > 500)
        RegistrarAlerta(QStringLiteral("L01"), QStringLiteral("arma"), kDescNumeroItem, kMaximo + QStringLiteral("500"));
}

// Builds the fuel group, or returns null without an ANP code. The path depends on the version:
// 4.00 swaps pMixGN for descANP and the LPG data, and layouts before 2.00 that carry ICMS amounts
// leave early with the old ICMS groups.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoComb(int Idx)
{
    const TComb &c = FNFe->Det[Idx].Prod.comb;
    if (c.cProdANP <= 0)
        return nullptr;
    // Read once, because the checks for 4.00 and for 2.00 below both use it.
    const double versao = Versao();
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("comb"));
    AddNodeEm(no, tcInt, QStringLiteral("L102"), QStringLiteral("cProdANP"), 9, 9, 1, c.cProdANP,
              QStringLiteral("Código do produto ANP"));
    if (!AoMenos(versao, 4.00))
        AddNodeEm(no, tcDe4, QStringLiteral("L102a"), QStringLiteral("pMixGN"), 0, 6, 0, c.pMixGN,
                  QStringLiteral("Percentual de Gás Natural"));
    if (AoMenos(versao, 4.00)) {
        AddNodeEm(no, tcStr, QStringLiteral("LA03"), QStringLiteral("descANP"), 2, 95, 1, c.descANP,
                  QStringLiteral("Descrição do produto conforme ANP"));
        // For another product the percentages and vPart are not written, even if the record has
        // them filled.
        if (c.cProdANP == kCodigoANPGLP) {
            // A percentage of exactly 100 goes with two decimals and may be left out; any
            // other one with four, zero included.
            const auto percentualGLP = [&](const QString &AID, const QString &ATag, const Currency &AValor, const QString &ADesc) {
                // The flag drives both the number of decimals and whether the element is required.
                // A pGLP of 100 goes as tcDe2 and optional; 60 or 0 goes as tcDe4 and required.
                // The optional case depends on this exact comparison, so 99.9999 is treated like
                // other values.
                const bool cem = AValor == Currency(100);
                AddNodeEm(no, cem ? tcDe2 : tcDe4, AID, ATag, 1, 7, cem ? 0 : 1, AValor, ADesc);
            };
            percentualGLP(QStringLiteral("LA03a"), QStringLiteral("pGLP"), c.pGLP,
                          QStringLiteral("Percentual do GLP derivado do petróleo no produto GLP"));
            percentualGLP(QStringLiteral("LA03b"), QStringLiteral("pGNn"), c.pGNn,
                          QStringLiteral("Percentual de Gás Natural Nacional – GLGNn para o produto GLP"));
            percentualGLP(QStringLiteral("LA03c"), QStringLiteral("pGNi"), c.pGNi,
                          QStringLiteral("Percentual de Gás Natural Importado – GLGNi para o produto GLP"));
            // Optional with two decimals at any amount, so it does not go through the percentage
            // helper.
            AddNodeEm(no, tcDe2, QStringLiteral("LA03d"), QStringLiteral("vPart"), 1, 15, 0, c.vPart,
                      QStringLiteral("Valor de partida"));
        }
    }
    // The element is passed as required, so the test for a blank text has to come before the call;
    // without it, fuels with no CODIF would also ask for the element.
    if (!Trim(c.CODIF).isEmpty())
        AddNodeEm(no, tcEsp, QStringLiteral("L103"), QStringLiteral("CODIF"), 0, 21, 1, c.CODIF,
                  QStringLiteral("Código de autorização / registro do CODIF"));
    // Tests for different from zero and not for positive, so a negative quantity is also passed
    // on.
    if (c.qTemp != Currency())
        AddNodeEm(no, tcDe4, QStringLiteral("L104"), QStringLiteral("qTemp"), 1, 16, 1, c.qTemp,
                  QStringLiteral("Quantidade de combustível faturada à temperatura ambiente."));

    // True when at least one of eight amounts is above zero. A UF of consumption filled on its own
    // does not count, although CriarGrupoICMSCons would accept it.
    const bool icmsAntigo = Positivo(c.ICMS.vBCICMS) || Positivo(c.ICMS.vICMS) || Positivo(c.ICMS.vBCICMSST)
        || Positivo(c.ICMS.vICMSST) || Positivo(c.ICMSInter.vBCICMSSTDest) || Positivo(c.ICMSInter.vICMSSTDest)
        || Positivo(c.ICMSCons.vBCICMSSTCons) || Positivo(c.ICMSCons.vICMSSTCons);
    // With version 1.10 and only vICMSSTCons filled, this branch writes ICMSComb with its four
    // amounts, skips ICMSInter and writes ICMSCons. Without those amounts an old layout goes on to
    // the common path below.
    if (!AoMenos(versao, 2.00) && icmsAntigo) {
        no->AppendChild(CriarGrupoCIDE(Idx));
        no->AppendChild(CriarGrupoICMSComb(Idx));
        no->AppendChild(CriarGrupoICMSInter(Idx));
        no->AppendChild(CriarGrupoICMSCons(Idx));
        // Leaving here keeps UFCons, encerrante, pBio and origComb out of the old form. Its UF of
        // consumption goes inside ICMSCons, so the tag does not appear twice.
        return no;
    }

    AddNodeEm(no, tcStr, QStringLiteral("L120"), QStringLiteral("UFCons"), 2, 2, 1, c.UFcons, kDescUFCons);
    // An invalid UF is reported, but the element created just above stays in the document.
    if (!ValidarSiglaUF(c.UFcons))
        RegistrarAlerta(QStringLiteral("L120"), QStringLiteral("UFcons"), kDescUFCons, kConteudoInvalido);
    no->AppendChild(CriarGrupoCIDE(Idx));
    // CriarGrupoEncerrante does not test whether it has data, so this check on the nozzle number
    // is what keeps an empty group out.
    if (c.encerrante.nBico > 0)
        no->AppendChild(CriarGrupoEncerrante(Idx));
    // Passed as optional and without a version check, unlike the other percentages in this group.
    AddNodeEm(no, tcDe4, QStringLiteral("LA17"), QStringLiteral("pBio"), 1, 7, 0, c.pBio,
              QStringLiteral("Percentual do índice de mistura do Biodiesel"));
    // The list is built apart because origComb may repeat, and its elements are the last children
    // of comb.
    TDOZuXmlNodeArray lista;
    CriarListaOrigComb(lista, Idx);
    for (TDOZuXmlNode *o : lista)
        no->AppendChild(o);
    return no;
}

// Builds the CIDE group for both forms of comb. It returns null when none of the three amounts is
// above zero; one positive amount is enough to ask for all three as required elements.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoCIDE(int Idx)
{
    const TCIDE &cide = FNFe->Det[Idx].Prod.comb.CIDE;
    if (!Positivo(cide.qBCProd) && !Positivo(cide.vAliqProd) && !Positivo(cide.vCIDE))
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("CIDE"));
    AddNodeEm(no, tcDe4, QStringLiteral("L106"), QStringLiteral("qBCProd"), 1, 16, 1, cide.qBCProd, QStringLiteral("BC da CIDE"));
    AddNodeEm(no, tcDe4, QStringLiteral("L107"), QStringLiteral("vAliqProd"), 1, 15, 1, cide.vAliqProd,
              QStringLiteral("Valor da alíquota (em reais)"));
    AddNodeEm(no, tcDe2, QStringLiteral("L108"), QStringLiteral("vCIDE"), 1, 15, 1, cide.vCIDE, QStringLiteral("Valor da CIDE"));
    return no;
}

// Expects the caller to have checked that nBico is above zero, as it creates the group in every
// case.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoEncerrante(int Idx)
{
    const Tencerrante &e = FNFe->Det[Idx].Prod.comb.encerrante;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("encerrante"));
    AddNodeEm(no, tcInt, QStringLiteral("LA12"), QStringLiteral("nBico"), 1, 3, 1, e.nBico,
              QStringLiteral("Número de identificação do bico"));
    // The pump number is the one optional element here; the nozzle, the tank and both meter
    // readings are required.
    AddNodeEm(no, tcInt, QStringLiteral("LA13"), QStringLiteral("nBomba"), 1, 3, 0, e.nBomba,
              QStringLiteral("Número de identificação da bomba"));
    AddNodeEm(no, tcInt, QStringLiteral("LA14"), QStringLiteral("nTanque"), 1, 3, 1, e.nTanque,
              QStringLiteral("Número de identificação do tanque"));
    AddNodeEm(no, tcDe3, QStringLiteral("LA15"), QStringLiteral("vEncIni"), 1, 15, 1, e.vEncIni,
              QStringLiteral("Valor do Encerrante no início do abastecimento"));
    AddNodeEm(no, tcDe3, QStringLiteral("LA16"), QStringLiteral("vEncFin"), 1, 15, 1, e.vEncFin,
              QStringLiteral("Valor do Encerrante no final do abastecimento"));
    return no;
}

// Creates one origComb element per origin of the fuel, replacing what AResult held before. The
// pOrig values go out as they are: nothing here checks their sum.
void TNFeXmlWriter::CriarListaOrigComb(TDOZuXmlNodeArray &AResult, int Idx)
{
    const TorigCombCollection &lista = FNFe->Det[Idx].Prod.comb.origComb;
    AResult.clear();
    for (const TorigCombCollectionItem &o : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("origComb"));
        AddNodeEm(no, tcStr, QStringLiteral("LA19"), QStringLiteral("indImport"), 1, 1, 1, IndImportToStr(o.indImport));
        AddNodeEm(no, tcInt, QStringLiteral("LA20"), QStringLiteral("cUFOrig"), 2, 2, 1, o.cUFOrig);
        AddNodeEm(no, tcDe4, QStringLiteral("LA21"), QStringLiteral("pOrig"), 1, 7, 1, o.pOrig);
        AResult.append(no);
    }
    // Past 30 entries an alert is raised, with an empty description, and the extra elements stay
    // in the list.
    if (lista.Count() > 30)
        RegistrarAlerta(QStringLiteral("LA18"), QStringLiteral("origComb"), QString(), kMaximo + QStringLiteral("30"));
}

// Never returns null, unlike the two ICMS groups after it. In the old form of comb this group is
// present even when the amounts that led there belong to ICMSInter or ICMSCons, and its four
// elements are then asked for with zero.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMSComb(int Idx)
{
    const TICMSComb &i = FNFe->Det[Idx].Prod.comb.ICMS;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ICMSComb"));
    AddNodeEm(no, tcDe2, QStringLiteral("L110"), QStringLiteral("vBCICMS"), 1, 15, 1, i.vBCICMS, QStringLiteral("BC do ICMS"));
    AddNodeEm(no, tcDe2, QStringLiteral("L111"), QStringLiteral("vICMS"), 1, 15, 1, i.vICMS, QStringLiteral("Valor do ICMS"));
    AddNodeEm(no, tcDe2, QStringLiteral("L112"), QStringLiteral("vBCICMSST"), 1, 15, 1, i.vBCICMSST,
              QStringLiteral("BC do ICMS ST retido"));
    AddNodeEm(no, tcDe2, QStringLiteral("L113"), QStringLiteral("vICMSST"), 1, 15, 1, i.vICMSST,
              QStringLiteral("Valor do ICMS Substituição Tributaria"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMSInter(int Idx)
{
    const TICMSInter &i = FNFe->Det[Idx].Prod.comb.ICMSInter;
    // One positive amount is enough to create the group, and then both elements are passed as
    // required.
    if (!Positivo(i.vBCICMSSTDest) && !Positivo(i.vICMSSTDest))
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ICMSInter"));
    AddNodeEm(no, tcDe2, QStringLiteral("L115"), QStringLiteral("vBCICMSSTDest"), 1, 15, 1, i.vBCICMSSTDest,
              QStringLiteral("BC do ICMS ST da UF de destino"));
    AddNodeEm(no, tcDe2, QStringLiteral("L116"), QStringLiteral("vICMSSTDest"), 1, 15, 1, i.vICMSSTDest,
              QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Destino"));
    return no;
}

// Used in the old form of comb, where it holds the UF of consumption that newer layouts carry
// directly under comb.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoICMSCons(int Idx)
{
    const TICMSCons &i = FNFe->Det[Idx].Prod.comb.ICMSCons;
    // A filled UF is enough to create the group here, even with both amounts at zero. In the
    // opposite case, amounts without a UF, the group is also created and the check below raises an
    // alert.
    if (!Positivo(i.vBCICMSSTCons) && !Positivo(i.vICMSSTCons) && Trim(i.UFcons).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("ICMSCons"));
    AddNodeEm(no, tcDe2, QStringLiteral("L118"), QStringLiteral("vBCICMSSTCons"), 1, 15, 1, i.vBCICMSSTCons,
              QStringLiteral("Valor do ICMS ST da UF de consumo"));
    AddNodeEm(no, tcDe2, QStringLiteral("L119"), QStringLiteral("vICMSSTCons"), 1, 15, 1, i.vICMSSTCons,
              QStringLiteral("Valor do ICMS Substituição Tributaria da UF de Consumo"));
    AddNodeEm(no, tcStr, QStringLiteral("L120"), QStringLiteral("UFCons"), 2, 2, 1, i.UFcons, kDescUFCons);
    // Same id and texts as the alert in CriarGrupoComb, but for the UF of this group, which is a
    // separate field from comb.UFcons.
    if (!ValidarSiglaUF(i.UFcons))
        RegistrarAlerta(QStringLiteral("L120"), QStringLiteral("UFcons"), kDescUFCons, kConteudoInvalido);
    return no;
}
