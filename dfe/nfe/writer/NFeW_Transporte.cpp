// The transport group: freight mode, carrier, withheld ICMS, vehicles and volumes.
#include "TNFeXmlWriter.h"
#include "TPZ_String.h"

#include "DOZuValidadorCampos.h"
#include "StrUtils.h"

namespace {

const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
// The trailing space lets a limit be joined straight on, as CriarListaReboque does with "5".
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
const QString kDescPlaca = QStringLiteral("Placa do Veículo");
const QString kDescUF = QStringLiteral("Sigla da UF");
const QString kDescRNTC = QStringLiteral("Registro Nacional de Transportador de Carga (ANTT)");

// A default-constructed Currency stands for zero here and the test is strict, so a zero or
// negative amount counts as not filled when CriarGrupoRetTransp decides whether its group exists.
bool Positivo(const Currency &AValor)
{
    return AValor > Currency();
}

} // namespace

// Builds transp as a detached element for CriarGrupoInfNFe to append; the order of the appends is
// the order of the tags. CriarGrupoTransporta and CriarGrupoRetTransp answer nullptr when nothing
// was filled, and that goes to AppendChild untested, so a change on either side has to keep null
// acceptable.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoTransp()
{
    const TTransp &t = FNFe->Transp;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("transp"));
    AddNodeEm(no, tcStr, QStringLiteral("X02"), QStringLiteral("modFrete"), 1, 1, 1, ModalidadeFreteToStr(t.modFrete),
              QStringLiteral("Modalidade do Frete"));
    no->AppendChild(CriarGrupoTransporta());
    no->AppendChild(CriarGrupoRetTransp());

    // The layout takes one means of transport: road (vehicle and trailers), wagon or ferry.
    // The first one filled is written and the others are reported, never mixed into a
    // document the schema rejects.
    const bool rodoviario = !Trim(t.veicTransp.placa).isEmpty() || !Trim(t.veicTransp.UF).isEmpty()
        || !Trim(t.veicTransp.RNTC).isEmpty() || !t.Reboque.IsEmpty();
    const bool vagao = !Trim(t.vagao).isEmpty();
    const bool balsa = !Trim(t.balsa).isEmpty();
    // The bools become ints to be counted. With a plate and a ferry filled the sum is 1 + 0 + 1 =
    // 2: the alert is registered, and the chain below still writes the vehicle and leaves balsa
    // out. The alert carries the ID of vagao whichever pair collides.
    if (int(rodoviario) + int(vagao) + int(balsa) > 1)
        RegistrarAlerta(QStringLiteral("X25a"), QStringLiteral("vagao"), QStringLiteral("Identificação do vagão"),
                        QStringLiteral("Informe só um meio de transporte: veículo e reboques, vagão ou balsa"));
    TDOZuXmlNodeArray lista;
    if (rodoviario) {
        // Trailers alone are enough to get here; this call then answers nullptr and only the
        // reboque elements are written.
        no->AppendChild(CriarGrupoVeicTransp());
        CriarListaReboque(lista);
        for (TDOZuXmlNode *r : lista)
            no->AppendChild(r);
    } else if (vagao) {
        AddNodeEm(no, tcStr, QStringLiteral("X25a"), QStringLiteral("vagao"), 1, 20, 0, t.vagao,
                  QStringLiteral("Identificação do vagão"));
    } else if (balsa) {
        AddNodeEm(no, tcStr, QStringLiteral("X25b"), QStringLiteral("balsa"), 1, 20, 0, t.balsa,
                  QStringLiteral("Identificação da balsa"));
    }
    // CriarListaVol clears the array before filling it. Without that, the trailers appended above
    // would be appended a second time among the volumes.
    CriarListaVol(lista);
    for (TDOZuXmlNode *v : lista)
        no->AppendChild(v);
    return no;
}

// Answers nullptr when all six carrier fields are blank after trimming, which leaves transporta
// out; one filled field is enough to create it. The trimmed copies serve only the tests, and the
// untrimmed fields are what gets passed on.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoTransporta()
{
    const TTransporta &t = FNFe->Transp.Transporta;
    const QString doc = Trim(t.CNPJCPF);
    const QString uf = Trim(t.UF);
    if (doc.isEmpty() && Trim(t.xNome).isEmpty() && Trim(t.IE).isEmpty() && Trim(t.xEnder).isEmpty()
        && Trim(t.xMun).isEmpty() && uf.isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("transporta"));
    if (!doc.isEmpty())
        no->AppendChild(AddElementoCNPJCPF(QStringLiteral("X04"), QStringLiteral("X05"), t.CNPJCPF, true, true));
    AddNodeEm(no, tcStr, QStringLiteral("X06"), QStringLiteral("xNome"), 1, 60, 0, t.xNome, QStringLiteral("Razão social ou Nome"));
    const QString descIE = QStringLiteral("Inscrição Estadual");
    // ISENTO is a word, so it must not go through GetNumber, and it skips the check by state. The
    // comparison ignores surrounding spaces but not case: "isento" takes the other branch.
    if (Trim(t.IE) == QLatin1String("ISENTO")) {
        AddNodeEm(no, tcStr, QStringLiteral("X07"), QStringLiteral("IE"), 2, 14, 0, t.IE, descIE);
    } else {
        AddNodeEm(no, tcStr, QStringLiteral("X07"), QStringLiteral("IE"), 2, 14, 0, TPZ_String::GetNumber(t.IE), descIE);
        // Runs only when ValidarInscricoes is on, and the constructor leaves it off. The number is
        // checked together with the carrier's state, and a failure only adds an alert: the value
        // has already gone to AddNodeEm.
        if (Opcoes()->ValidarInscricoes && !t.IE.isEmpty() && !InscricaoEstadualValida(t.IE, t.UF))
            RegistrarAlerta(QStringLiteral("X07"), QStringLiteral("IE"), descIE, kConteudoInvalido);
    }
    AddNodeEm(no, tcStr, QStringLiteral("X08"), QStringLiteral("xEnder"), 1, 60, 0, t.xEnder, QStringLiteral("Endereço Completo"));
    AddNodeEm(no, tcStr, QStringLiteral("X09"), QStringLiteral("xMun"), 1, 60, 0, t.xMun, QStringLiteral("Nome do município"));
    if (!uf.isEmpty()) {
        AddNodeEm(no, tcStr, QStringLiteral("X10"), QStringLiteral("UF"), 1, 2, 0, t.UF, kDescUF);
        if (!ValidarSiglaUF(t.UF))
            RegistrarAlerta(QStringLiteral("X10"), QStringLiteral("UF"), kDescUF, kConteudoInvalido);
    }
    return no;
}

// The group exists when at least one amount is above zero, the CFOP is not blank or the
// municipality code is positive. From then on all six fields are handed over, filled or not: with
// only vServ at 100.00, cMunFG still goes on as "0".
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRetTransp()
{
    const TretTransp &r = FNFe->Transp.retTransp;
    if (!Positivo(r.vServ) && !Positivo(r.vBCRet) && !Positivo(r.pICMSRet) && !Positivo(r.vICMSRet) && Trim(r.CFOP).isEmpty()
        && r.cMunFG <= 0)
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("retTransp"));
    AddNodeEm(no, tcDe2, QStringLiteral("X12"), QStringLiteral("vServ"), 1, 15, 1, r.vServ,
              QStringLiteral("Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"));
    AddNodeEm(no, tcDe2, QStringLiteral("X13"), QStringLiteral("vBCRet"), 1, 15, 1, r.vBCRet, QStringLiteral("BC da Retenção do ICMS"));
    AddNodeEm(no, tcDe2, QStringLiteral("X14"), QStringLiteral("pICMSRet"), 1, 5, 1, r.pICMSRet, QStringLiteral("Alíquota da Retenção"));
    AddNodeEm(no, tcDe2, QStringLiteral("X15"), QStringLiteral("vICMSRet"), 1, 15, 1, r.vICMSRet, QStringLiteral("Valor do ICMS Retido"));
    AddNodeEm(no, tcEsp, QStringLiteral("X16"), QStringLiteral("CFOP"), 4, 4, 1, TPZ_String::GetNumber(r.CFOP), QStringLiteral("CFOP"));
    const QString descMun = QStringLiteral("Código do Município FG");
    AddNodeEm(no, tcStr, QStringLiteral("X17"), QStringLiteral("cMunFG"), 7, 7, 1, QString::number(r.cMunFG), descMun);
    if (!ValidarCodigoMunicipio(r.cMunFG))
        RegistrarAlerta(QStringLiteral("X17"), QStringLiteral("cMunFG"), descMun, kConteudoInvalido);
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoVeicTransp()
{
    const TveicTransp &v = FNFe->Transp.veicTransp;
    if (Trim(v.placa).isEmpty() && Trim(v.UF).isEmpty() && Trim(v.RNTC).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("veicTransp"));
    AddNodeEm(no, tcStr, QStringLiteral("X19"), QStringLiteral("placa"), 6, 7, 1, v.placa, kDescPlaca);
    AddNodeEm(no, tcStr, QStringLiteral("X20"), QStringLiteral("UF"), 2, 2, 0, v.UF, kDescUF);
    // The state is optional for a vehicle, so an empty one skips the check instead of being
    // reported as invalid. The trailers follow the same rule.
    if (!v.UF.isEmpty() && !ValidarSiglaUF(v.UF))
        RegistrarAlerta(QStringLiteral("X20"), QStringLiteral("UF"), kDescUF, kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("X21"), QStringLiteral("RNTC"), 1, 20, 0, v.RNTC, kDescRNTC);
    return no;
}

// Gives one detached reboque per item, in collection order, and leaves the appending to
// CriarGrupoTransp. AResult is emptied first, so a document without trailers yields an empty
// array.
void TNFeXmlWriter::CriarListaReboque(TDOZuXmlNodeArray &AResult)
{
    const TReboqueCollection &reboques = FNFe->Transp.Reboque;
    AResult.clear();
    // The limit is reported, not enforced: with 6 trailers one alert ending in "Máximo 5" is
    // registered and the loop still builds all 6 elements.
    if (reboques.Count() > 5)
        RegistrarAlerta(QStringLiteral("X22"), QStringLiteral("reboque"), QStringLiteral("Reboque"), kMaximo + QStringLiteral("5"));
    for (int i = 0; i < reboques.Count(); ++i) {
        const TReboqueCollectionItem &r = reboques[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("reboque"));
        AddNodeEm(no, tcStr, QStringLiteral("X23"), QStringLiteral("placa"), 6, 7, 1, r.placa, kDescPlaca);
        AddNodeEm(no, tcStr, QStringLiteral("X24"), QStringLiteral("UF"), 2, 2, 0, r.UF, kDescUF);
        if (!r.UF.isEmpty() && !ValidarSiglaUF(r.UF))
            RegistrarAlerta(QStringLiteral("X24"), QStringLiteral("UF"), kDescUF, kConteudoInvalido);
        AddNodeEm(no, tcStr, QStringLiteral("X25"), QStringLiteral("RNTC"), 1, 20, 0, r.RNTC, kDescRNTC);
        AResult.append(no);
    }
}

// Builds one vol per item with its seals nested inside. The index i ties the seals to their
// volume, since CriarListaLacres goes back to the document with it.
void TNFeXmlWriter::CriarListaVol(TDOZuXmlNodeArray &AResult)
{
    const TVolCollection &vols = FNFe->Transp.Vol;
    AResult.clear();
    // Declared once and reused for each volume; CriarListaLacres clears it, otherwise the second
    // volume would also receive the seals of the first.
    TDOZuXmlNodeArray lacres;
    for (int i = 0; i < vols.Count(); ++i) {
        const TVolCollectionItem &v = vols[i];
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("vol"));
        AddNodeEm(no, tcInt, QStringLiteral("X27"), QStringLiteral("qVol"), 1, 15, 1, v.qVol,
                  QStringLiteral("Quantidade de volumes transportados"));
        AddNodeEm(no, tcStr, QStringLiteral("X28"), QStringLiteral("esp"), 1, 60, 0, v.esp,
                  QStringLiteral("Espécie dos volumes transportados"));
        AddNodeEm(no, tcStr, QStringLiteral("X29"), QStringLiteral("marca"), 1, 60, 0, v.marca,
                  QStringLiteral("Marca dos volumes transportados"));
        AddNodeEm(no, tcStr, QStringLiteral("X30"), QStringLiteral("nVol"), 1, 60, 0, v.nVol,
                  QStringLiteral("Numeração dos volumes transportados"));
        AddNodeEm(no, tcDe3, QStringLiteral("X31"), QStringLiteral("pesoL"), 1, 15, 0, v.pesoL, QStringLiteral("Peso Líquido (em kg)"));
        AddNodeEm(no, tcDe3, QStringLiteral("X32"), QStringLiteral("pesoB"), 1, 15, 0, v.pesoB, QStringLiteral("Peso Bruto (em kg)"));
        CriarListaLacres(lacres, i);
        for (TDOZuXmlNode *l : lacres)
            no->AppendChild(l);
        AResult.append(no);
    }
}

// VolIdx must be a valid position in Transp.Vol, from 0 to Count() - 1; CriarListaVol ensures it
// by passing its own loop index. A volume without seals leaves AResult empty, so its vol gets no
// lacres child.
void TNFeXmlWriter::CriarListaLacres(TDOZuXmlNodeArray &AResult, int VolIdx)
{
    const TLacresCollection &lacres = FNFe->Transp.Vol[VolIdx].Lacres;
    AResult.clear();
    for (int i = 0; i < lacres.Count(); ++i) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("lacres"));
        // Each seal gets a lacres element of its own with a single nLacre, rather than one lacres
        // holding several numbers.
        AddNodeEm(no, tcStr, QStringLiteral("X34"), QStringLiteral("nLacre"), 1, 60, 1, lacres[i].nLacre,
                  QStringLiteral("Número dos Lacres"));
        AResult.append(no);
    }
}
