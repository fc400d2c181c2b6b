// The parties of the document: issuer, tax-office issuer, recipient, pick-up and delivery
// places, the parties authorised to obtain the XML, and the agricultural group.
#include "TNFeXmlWriter.h"
#include "TPZ_String.h"

#include "DOZuDFeConversao.h"
#include "DOZuValidadorCampos.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "dznAuxiliar.h"

namespace {

// Used where a value is present but fails its check. The alert goes alongside the node and does
// not replace it: the value is still passed on for writing.
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");
const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
// The trailing space matters, since the list methods append their limit directly, 10 for autXML
// and 20 for defensivo.
const QString kMaximo = QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ");
// Takes the place of the recipient's name when the document is issued in the test environment; see
// CriarGrupoDest.
const QString kHomologacao = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");

// The anonymous namespace keeps this helper local to its source file, so the one with the same
// name in the payment code does not clash with it. The 1e-9 slack matters for limits such as 3.10,
// which a double cannot hold exactly.
bool AoMenos(double AVersao, double ALimite)
{
    return AVersao >= ALimite - 1e-9;
}

} // namespace

// Builds the issuer's node from top to bottom in the order of the calls, so moving a call moves
// the element in the XML. Failed checks raise alerts and do not stop the building; the method
// returns a node in each case.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoEmit()
{
    const TEmit &emitente = FNFe->Emit;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("emit"));
    no->AppendChild(AddElementoCNPJCPF(QStringLiteral("C02"), QStringLiteral("C02a"), emitente.CNPJCPF, true, true));
    AddNodeEm(no, tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 2, 60, 1, emitente.xNome,
              QStringLiteral("Razão social ou Nome"));
    AddNodeEm(no, tcStr, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, emitente.xFant,
              QStringLiteral("Nome fantasia"));
    // The address is a complete node of its own and has to be appended here, between the trade
    // name and the state registration.
    no->AppendChild(CriarGrupoEnderEmit());
    // The word ISENTO is kept as it is; other values are reduced by GetNumber. The comparison is
    // exact and case-sensitive, so "isento" in lower case goes through GetNumber.
    const QString ie = emitente.IE == QLatin1String("ISENTO") ? emitente.IE : TPZ_String::GetNumber(emitente.IE);
    AddNodeEm(no, tcStr, QStringLiteral("C17"), QStringLiteral("IE"), 0, 14, 1, ie,
              QStringLiteral("Inscrição Estadual"));
    // The check reads the registration as the model holds it, not the reduced ie written above.
    // The state comes from Ide.cUF, not from the issuer's address. Documents with procEmi equal to
    // peAvulsaFisco skip both the missing-value and the validity alert.
    if (Opcoes()->ValidarInscricoes && FNFe->Ide.procEmi != peAvulsaFisco) {
        if (emitente.IE.isEmpty())
            RegistrarAlerta(QStringLiteral("C17"), QStringLiteral("IE"), QStringLiteral("Inscrição Estadual"), kNenhumValor);
        else if (!InscricaoEstadualValida(emitente.IE, CodigoUFParaSiglaAux(FNFe->Ide.cUF)))
            RegistrarAlerta(QStringLiteral("C17"), QStringLiteral("IE"), QStringLiteral("Inscrição Estadual"), kConteudoInvalido);
    }
    AddNodeEm(no, tcStr, QStringLiteral("C18"), QStringLiteral("IEST"), 2, 14, 0, emitente.IEST,
              QStringLiteral("Inscrição Estadual do Substituto tributário"));
    AddNodeEm(no, tcStr, QStringLiteral("C19"), QStringLiteral("IM"), 1, 15, 0, emitente.IM,
              QStringLiteral("Inscrição Municipal"));
    // CNAE depends on the municipal registration: with an empty IM, a CNAE held by the model is
    // left out without an alert.
    if (!emitente.IM.isEmpty())
        AddNodeEm(no, tcStr, QStringLiteral("C20"), QStringLiteral("CNAE"), 7, 7, 0, emitente.CNAE,
                  QStringLiteral("Classificação Nacional de Atividades Econômicas"));
    // The tax regime is passed as required, but only from layout 2.00 on; below that the element
    // is not produced at all.
    if (AoMenos(Versao(), 2.00))
        AddNodeEm(no, tcStr, QStringLiteral("C21"), QStringLiteral("CRT"), 1, 1, 1, CRTToStr(emitente.CRT),
                  QStringLiteral("Código de Regime Tributário"));
    AddNodeEm(no, tcStr, QStringLiteral("C22"), QStringLiteral("ISUFEmit"), 8, 9, 0, emitente.ISUFEmit,
              QStringLiteral("Inscrição do emitente da Suframa"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoEnderEmit()
{
    const TenderEmit &end = FNFe->Emit.EnderEmit;
    QString uf, mun;
    int cMun = 0;
    // Fills uf, mun and cMun, which start out empty, from the model's address. It has to run
    // before the fields below, because they write and check these adjusted values. The country is
    // fixed at 1058, matching the cPais written further down.
    AjustarMunicipioUF(uf, mun, cMun, 1058, end.UF, end.xMun, end.cMun);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("enderEmit"));
    AddNodeEm(no, tcStr, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 1, end.xLgr, QStringLiteral("Logradouro"));
    AddNodeEm(no, tcStr, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 1,
              AjustarNumeroEndereco(Opcoes()->AjustarTagNro, end.nro), QStringLiteral("Número do Logradouro"));
    AddNodeEm(no, tcStr, QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, end.xCpl, QStringLiteral("Complemento"));
    AddNodeEm(no, tcStr, QStringLiteral("C09"), QStringLiteral("xBairro"), 2, 60, 1, end.xBairro, QStringLiteral("Bairro"));
    AddNodeEm(no, tcInt, QStringLiteral("C10"), QStringLiteral("cMun"), 1, 7, 1, cMun,
              QStringLiteral("Código IBGE do município"));
    // The adjusted code is checked, that is, the one just written, so the alert refers to what the
    // XML contains.
    if (!ValidarCodigoMunicipio(cMun))
        RegistrarAlerta(QStringLiteral("C10"), QStringLiteral("cMun"), QStringLiteral("Código IBGE do município"), kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("C11"), QStringLiteral("xMun"), 2, 60, 1, mun, QStringLiteral("Nome do município"));
    AddNodeEm(no, tcStr, QStringLiteral("C12"), QStringLiteral("UF"), 2, 2, 1, uf, QStringLiteral("Sigla da UF"));
    // Like the municipality, the state is checked after adjustment, not as typed in the model.
    if (!ValidarSiglaUF(uf))
        RegistrarAlerta(QStringLiteral("C12"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"), kConteudoInvalido);
    AddNodeEm(no, tcInt, QStringLiteral("C13"), QStringLiteral("CEP"), 8, 8, 1, end.CEP, QStringLiteral("CEP"));
    // The issuer is always in Brazil, whatever the model holds.
    AddNodeEm(no, tcInt, QStringLiteral("C14"), QStringLiteral("cPais"), 4, 4, 0, 1058, QStringLiteral("Código do País"));
    AddNodeEm(no, tcStr, QStringLiteral("C15"), QStringLiteral("xPais"), 1, 60, 0, end.xPais, QStringLiteral("Nome do País"));
    AddNodeEm(no, tcStr, QStringLiteral("C16"), QStringLiteral("fone"), 6, 14, 0, TPZ_String::GetNumber(end.fone), QStringLiteral("Telefone"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoAvulsa()
{
    const TAvulsa &a = FNFe->Avulsa;
    // The CNPJ alone decides whether the group exists. If it is blank or only spaces, the other
    // fields are ignored, even when filled in, and the method returns null.
    if (Trim(a.CNPJ).isEmpty())
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("avulsa"));
    AddNodeEm(no, tcStr, QStringLiteral("D02"), QStringLiteral("CNPJ"), 14, 14, 1, a.CNPJ, QStringLiteral("CNPJ(MF)"));
    AddNodeEm(no, tcStr, QStringLiteral("D03"), QStringLiteral("xOrgao"), 1, 60, 1, a.xOrgao, QStringLiteral("Orgão emitente"));
    AddNodeEm(no, tcStr, QStringLiteral("D04"), QStringLiteral("matr"), 1, 60, 1, a.matr, QStringLiteral("Matrícula do agente"));
    AddNodeEm(no, tcStr, QStringLiteral("D05"), QStringLiteral("xAgente"), 1, 60, 1, a.xAgente, QStringLiteral("Nome do agente"));
    AddNodeEm(no, tcStr, QStringLiteral("D06"), QStringLiteral("fone"), 6, 14, 0, TPZ_String::GetNumber(a.fone), QStringLiteral("Telefone"));
    AddNodeEm(no, tcStr, QStringLiteral("D07"), QStringLiteral("UF"), 2, 2, 1, a.UF, QStringLiteral("Sigla da UF"));
    // No municipality adjustment takes place in this group, so the state is written and checked
    // exactly as the model holds it.
    if (!ValidarSiglaUF(a.UF))
        RegistrarAlerta(QStringLiteral("D07"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"), kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("D08"), QStringLiteral("nDAR"), 1, 60, 0, a.nDAR,
              QStringLiteral("Número do Documento Arrecadação de Receita"));
    AddNodeEm(no, tcDat, QStringLiteral("D09"), QStringLiteral("dEmi"), 10, 10, 0, Variant::FromDate(a.dEmi),
              QStringLiteral("Data de emissão"));
    AddNodeEm(no, tcDe2, QStringLiteral("D10"), QStringLiteral("vDAR"), 1, 15, 0, a.vDAR,
              QStringLiteral("Valor total constante no Documento de arrecadação de Receita"));
    AddNodeEm(no, tcStr, QStringLiteral("D11"), QStringLiteral("repEmi"), 1, 60, 1, a.repEmi,
              QStringLiteral("Repartição Fiscal emitente"));
    AddNodeEm(no, tcDat, QStringLiteral("D12"), QStringLiteral("dPag"), 10, 10, 0, Variant::FromDate(a.dPag),
              QStringLiteral("Data de pagamento do Documento de Arrecadação"));
    return no;
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoDest()
{
    // This reference is deliberately not const: the method changes the model as well as reading
    // it. It can overwrite xNome and indIEDest, and the new values stay in FNFe after the node has
    // been built, visible to whatever reads the recipient later.
    TDest &dest = FNFe->Dest;
    const TIde &ide = FNFe->Ide;
    const double versao = Versao();
    // Model 55 requires the recipient's identification and name. For other models, such as 65,
    // this is 0 and both become optional.
    const int obrigatorio55 = ide.modelo == 55 ? 1 : 0;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("dest"));

    const int cPais = dest.EnderDest.cPais;
    // From 3.00 on, the foreign document replaces CNPJ/CPF if it is filled in or if the country is
    // set and is not 1058. A country of 0 means not informed and does not count as foreign. With
    // country 1058 and a filled idEstrangeiro, the foreign branch still wins. With a foreign
    // country and an empty idEstrangeiro, the element is passed as required with a minimum length
    // of 0.
    if (AoMenos(versao, 3.00) && (!dest.idEstrangeiro.isEmpty() || (cPais != 0 && cPais != 1058)))
        AddNodeEm(no, tcStr, QStringLiteral("E03a"), QStringLiteral("idEstrangeiro"), 0, 20, 1, dest.idEstrangeiro,
                  QStringLiteral("Documento de Identificação do Estrangeiro"));
    else
        no->AppendChild(AddElementoCNPJCPF(QStringLiteral("E02"), QStringLiteral("E03"), dest.CNPJCPF, obrigatorio55 == 1, true));

    // Must come before xNome is written. The real name in the model is lost at this point, so a
    // caller that needs it afterwards has to keep its own copy.
    if (ide.tpAmb == taHomologacao)
        dest.xNome = kHomologacao;
    AddNodeEm(no, tcStr, QStringLiteral("E04"), QStringLiteral("xNome"), 2, 60, obrigatorio55, dest.xNome,
              QStringLiteral("Razão social ou Nome"));

    // Filled only by CriarGrupoEnderDest, and used further down to validate the state
    // registration. The address therefore has to be built before that check. If the address is
    // skipped, this stays empty.
    QString ufDest;
    // Model 55 gets an address even when the model's street is empty, so the missing fields pass
    // through AddNodeEm. Other models get one only when a street is given.
    if (ide.modelo == 55 || !dest.EnderDest.xLgr.isEmpty())
        no->AppendChild(CriarGrupoEnderDest(ufDest));

    // Below 3.10 the indicator is not written. Setting it to inContribuinte in the model keeps an
    // inIsento left there from suppressing the registration in the next condition.
    if (AoMenos(versao, 3.10))
        AddNodeEm(no, tcStr, QStringLiteral("E16a"), QStringLiteral("indIEDest"), 1, 1, 1,
                  IndIEDestParaTexto(dest.indIEDest), QStringLiteral("Indicador da IE do Destinatário"));
    else
        dest.indIEDest = inContribuinte;

    // The registration is left out when the indicator says inIsento, even if the model has a
    // value. Otherwise, a filled one is written in each version, but an empty one only below 3.00.
    // At 2.00 with an empty IE the element is requested; at 4.00 it is not.
    if (dest.indIEDest != inIsento && (!dest.IE.isEmpty() || !AoMenos(versao, 3.00))) {
        const QString descricao = QStringLiteral("Inscrição Estadual");
        // Empty is reached here only below 3.00, because the outer condition filters it out from
        // 3.00 on. ISENTO is written unchanged, and other values go through GetNumber. For model
        // 65, a value of only spaces adds no element, while other models still pass it on.
        if (dest.IE.isEmpty())
            AddNodeEm(no, tcStr, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, QString(), descricao);
        else if (dest.IE == QLatin1String("ISENTO"))
            AddNodeEm(no, tcStr, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, dest.IE, descricao);
        else if (ide.modelo != 65 || !Trim(dest.IE).isEmpty())
            AddNodeEm(no, tcStr, QStringLiteral("E17"), QStringLiteral("IE"), 0, 14, 1, TPZ_String::GetNumber(dest.IE), descricao);
        // Validation uses the value from the model and the adjusted state returned by the address.
        // Empty values and ISENTO are exempt, since neither holds a number to check.
        if (Opcoes()->ValidarInscricoes && !dest.IE.isEmpty() && dest.IE != QLatin1String("ISENTO")
            && !InscricaoEstadualValida(dest.IE, ufDest))
            RegistrarAlerta(QStringLiteral("E17"), QStringLiteral("IE"), descricao, kConteudoInvalido);
    }

    AddNodeEm(no, tcStr, QStringLiteral("E18"), QStringLiteral("ISUF"), 8, 9, 0, dest.ISUF,
              QStringLiteral("Inscrição na SUFRAMA"));
    // Checked only when the option is on and a value is present, so a recipient without this
    // registration raises no alert.
    if (Opcoes()->ValidarInscricoes && !dest.ISUF.isEmpty() && !ValidarISUF(dest.ISUF))
        RegistrarAlerta(QStringLiteral("E18"), QStringLiteral("ISUF"), QStringLiteral("Inscrição na SUFRAMA"), kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("E18a"), QStringLiteral("IM"), 1, 15, 0, dest.IM, QStringLiteral("Inscrição Municipal"));
    AddNodeEm(no, tcStr, QStringLiteral("E19"), QStringLiteral("email"), 1, 60, 0, dest.Email,
              QStringLiteral("Endereço de E-mail"));
    return no;
}

// Builds the recipient's address and also hands the adjusted state back through UFDest, which
// CriarGrupoDest needs for validating the registration.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoEnderDest(QString &UFDest)
{
    const TEnderDest &end = FNFe->Dest.EnderDest;
    QString mun;
    int cMun = 0;
    // Unlike the issuer's address, this passes the country from the model, so the adjustment can
    // take a foreign recipient into account. The model itself stays unchanged, as the results go
    // into UFDest and the two locals.
    AjustarMunicipioUF(UFDest, mun, cMun, end.cPais, end.UF, end.xMun, end.cMun);
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("enderDest"));
    AddNodeEm(no, tcStr, QStringLiteral("E06"), QStringLiteral("xLgr"), 2, 60, 1, end.xLgr, QStringLiteral("Logradouro"));
    AddNodeEm(no, tcStr, QStringLiteral("E07"), QStringLiteral("nro"), 1, 60, 1,
              AjustarNumeroEndereco(Opcoes()->AjustarTagNro, end.nro), QStringLiteral("Número do Logradouro"));
    AddNodeEm(no, tcStr, QStringLiteral("E08"), QStringLiteral("xCpl"), 1, 60, 0, end.xCpl, QStringLiteral("Complemento"));
    AddNodeEm(no, tcStr, QStringLiteral("E09"), QStringLiteral("xBairro"), 1, 60, 1, end.xBairro, QStringLiteral("Bairro"));
    AddNodeEm(no, tcInt, QStringLiteral("E10"), QStringLiteral("cMun"), 1, 7, 1, cMun,
              QStringLiteral("Código IBGE do município"));
    // The code is checked after adjustment, so the alert concerns the value in the XML and not the
    // one typed in the model.
    if (!ValidarCodigoMunicipio(cMun))
        RegistrarAlerta(QStringLiteral("E10"), QStringLiteral("cMun"), QStringLiteral("Código IBGE do município"), kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("E11"), QStringLiteral("xMun"), 2, 60, 1, mun, QStringLiteral("Nome do município"));
    AddNodeEm(no, tcStr, QStringLiteral("E12"), QStringLiteral("UF"), 2, 2, 1, UFDest, QStringLiteral("Sigla da UF"));
    if (!ValidarSiglaUF(UFDest))
        RegistrarAlerta(QStringLiteral("E12"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"), kConteudoInvalido);
    // The postal code is optional here, whereas the issuer's address passes it as required.
    AddNodeEm(no, tcInt, QStringLiteral("E13"), QStringLiteral("CEP"), 8, 8, 0, end.CEP, QStringLiteral("CEP"));
    AddNodeEm(no, tcInt, QStringLiteral("E14"), QStringLiteral("cPais"), 4, 4, 0, end.cPais, QStringLiteral("Código do País"));
    // ValidarCodigoPais gives a number, not a yes or no: zero and negative results both count as
    // an invalid country. The code has already been passed on for writing, so the alert only
    // reports it.
    if (ValidarCodigoPais(end.cPais) <= 0)
        RegistrarAlerta(QStringLiteral("E14"), QStringLiteral("cPais"), QStringLiteral("Código do País"), kConteudoInvalido);
    AddNodeEm(no, tcStr, QStringLiteral("E15"), QStringLiteral("xPais"), 2, 60, 0, end.xPais, QStringLiteral("Nome do País"));
    AddNodeEm(no, tcStr, QStringLiteral("E16"), QStringLiteral("fone"), 6, 14, 0, TPZ_String::GetNumber(end.fone), QStringLiteral("Telefone"));
    return no;
}

// One body for retirada and entrega; only the letter of the IDs and the values checked for
// municipality and state differ (entrega checks what the model holds, not the adjusted values).
template <class TLocal>
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoLocal(const TLocal &L, const QString &ATag, QChar ALetra, bool AValidarModelo)
{
    // The street decides whether the place exists. When it is blank the method returns null and
    // ignores the rest, so a CNPJ or name without a street produces nothing.
    if (Trim(L.xLgr).isEmpty())
        return nullptr;
    QString uf, mun;
    int cMun = 0;
    AjustarMunicipioUF(uf, mun, cMun, L.cPais, L.UF, L.xMun, L.cMun);
    // Builds the field ID from the group's letter and a suffix: with ALetra 'F' and "02a" it gives
    // "F02a", with 'G' it gives "G02a". Alerts use the same function, so they carry the same ID as
    // the field they refer to.
    auto id = [ALetra](const char *ASufixo) { return QString(ALetra) + QLatin1String(ASufixo); };
    TDOZuXmlNode *no = Document()->CreateElement(ATag);
    no->AppendChild(AddElementoCNPJCPF(id("02"), id("02a"), L.CNPJCPF, true, false));
    AddNodeEm(no, tcStr, id("02b"), QStringLiteral("xNome"), 2, 60, 0, L.xNome, QStringLiteral("Razão social ou Nome"));
    AddNodeEm(no, tcStr, id("03"), QStringLiteral("xLgr"), 2, 60, 1, L.xLgr, QStringLiteral("Logradouro"));
    AddNodeEm(no, tcStr, id("04"), QStringLiteral("nro"), 1, 60, 1, AjustarNumeroEndereco(Opcoes()->AjustarTagNro, L.nro),
              QStringLiteral("Número do Logradouro"));
    AddNodeEm(no, tcStr, id("05"), QStringLiteral("xCpl"), 1, 60, 0, L.xCpl, QStringLiteral("Complemento"));
    AddNodeEm(no, tcStr, id("06"), QStringLiteral("xBairro"), 2, 60, 1, L.xBairro, QStringLiteral("Bairro"));
    AddNodeEm(no, tcInt, id("07"), QStringLiteral("cMun"), 1, 7, 1, cMun, QStringLiteral("Código IBGE do município"));
    // AValidarModelo changes only what is checked. The value written above is the adjusted cMun in
    // both cases, so for entrega an alert can concern a code that differs from the one in the XML.
    if (!ValidarCodigoMunicipio(AValidarModelo ? L.cMun : cMun))
        RegistrarAlerta(id("07"), QStringLiteral("cMun"), QStringLiteral("Código IBGE do município"), kConteudoInvalido);
    AddNodeEm(no, tcStr, id("08"), QStringLiteral("xMun"), 2, 60, 1, mun, QStringLiteral("Nome do município"));
    AddNodeEm(no, tcStr, id("09"), QStringLiteral("UF"), 2, 2, 1, uf, QStringLiteral("Sigla da UF"));
    // Same choice as for the municipality: the element holds the adjusted uf, while entrega has
    // the model's own UF checked.
    if (!ValidarSiglaUF(AValidarModelo ? L.UF : uf))
        RegistrarAlerta(id("09"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"), kConteudoInvalido);
    AddNodeEm(no, tcInt, id("10"), QStringLiteral("CEP"), 8, 8, 0, L.CEP, QStringLiteral("CEP"));
    AddNodeEm(no, tcInt, id("11"), QStringLiteral("cPais"), 4, 4, 0, L.cPais, QStringLiteral("Código do País"));
    // The country comes straight from the model for both groups, so the flag plays no part here. A
    // result of zero or below raises the alert.
    if (ValidarCodigoPais(L.cPais) <= 0)
        RegistrarAlerta(id("11"), QStringLiteral("cPais"), QStringLiteral("Código do País"), kConteudoInvalido);
    AddNodeEm(no, tcStr, id("12"), QStringLiteral("xPais"), 2, 60, 0, L.xPais, QStringLiteral("Nome do País"));
    AddNodeEm(no, tcStr, id("13"), QStringLiteral("fone"), 6, 14, 0, TPZ_String::GetNumber(L.fone), QStringLiteral("Telefone"));
    AddNodeEm(no, tcStr, id("14"), QStringLiteral("email"), 1, 60, 0, L.Email, QStringLiteral("Endereço de E-mail"));
    AddNodeEm(no, tcStr, id("15"), QStringLiteral("IE"), 2, 14, 0, TPZ_String::GetNumber(L.IE), QStringLiteral("Inscrição Estadual"));
    return no;
}

// Passing false means that the adjusted municipality and state are checked. The template's body
// has to stay visible in this source file, because it is instantiated by this call and the one for
// entrega.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoRetirada()
{
    return CriarGrupoLocal(FNFe->Retirada, QStringLiteral("retirada"), QLatin1Char('F'), false);
}

// Passing true makes the alerts refer to the municipality and state held by the model, while the
// XML still gets the adjusted ones.
TDOZuXmlNode *TNFeXmlWriter::CriarGrupoEntrega()
{
    return CriarGrupoLocal(FNFe->Entrega, QStringLiteral("entrega"), QLatin1Char('G'), true);
}

// Fills the caller's array with one detached autXML node per authorised party, in model order,
// discarding earlier contents. An empty list leaves the array empty and raises no alert.
void TNFeXmlWriter::CriarListaAutXML(TDOZuXmlNodeArray &AResult)
{
    const TautXMLCollection &lista = FNFe->autXML;
    AResult.clear();
    AResult.reserve(lista.Count());
    for (const TautXMLCollectionItem &item : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("autXML"));
        no->AppendChild(AddElementoCNPJCPF(QStringLiteral("G51"), QStringLiteral("G52"), item.CNPJCPF, true, true));
        AResult.append(no);
    }
    // Nothing is cut off at the limit: with 11 parties, all 11 nodes are returned together with
    // one alert.
    if (lista.Count() > 10)
        RegistrarAlerta(QStringLiteral("G50"), QStringLiteral("autXML"), QString(), kMaximo + QStringLiteral("10"));
}

TDOZuXmlNode *TNFeXmlWriter::CriarGrupoAgropecuario()
{
    const Tagropecuario &agro = FNFe->agropecuario;
    // The two contents are alternatives and the pesticide list comes first. If it has even one
    // item, the method returns here and a filled guiaTransito is not written.
    if (!agro.defensivo.IsEmpty()) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("agropecuario"));
        TDOZuXmlNodeArray lista;
        CriarListaDefensivo(lista);
        for (TDOZuXmlNode *d : lista)
            no->AppendChild(d);
        return no;
    }
    const TguiaTransito &guia = agro.guiaTransito;
    // Reached only when the pesticide list is empty. With no guide type either, there is nothing
    // to write and the result is null, even if a state or number is filled in.
    if (guia.tpGuia == tpgNenhum)
        return nullptr;
    TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("agropecuario"));
    // AddChild creates the guide already attached to agropecuario, so only the outer node is
    // returned.
    TDOZuXmlNode *g = no->AddChild(QStringLiteral("guiaTransito"));
    AddNodeEm(g, tcStr, QStringLiteral("ZF06"), QStringLiteral("tpGuia"), 0, 1, 1, TpGuiaToStr(guia.tpGuia), QStringLiteral("-"));
    AddNodeEm(g, tcStr, QStringLiteral("ZF05"), QStringLiteral("UFGuia"), 0, 2, 1, guia.UFGuia, QStringLiteral("-"));
    AddNodeEm(g, tcStr, QStringLiteral("ZF07"), QStringLiteral("serieGuia"), 1, 9, 0, guia.serieGuia, QStringLiteral("-"));
    AddNodeEm(g, tcStr, QStringLiteral("ZF08"), QStringLiteral("nGuia"), 1, 9, 1, guia.nGuia, QStringLiteral("-"));
    return no;
}

// Reads the same list that CriarGrupoAgropecuario has just found to be non-empty, and returns the
// nodes detached for that method to append. Each item gives one defensivo with both fields passed
// as required.
void TNFeXmlWriter::CriarListaDefensivo(TDOZuXmlNodeArray &AResult)
{
    const TdefensivoCollection &lista = FNFe->agropecuario.defensivo;
    AResult.clear();
    AResult.reserve(lista.Count());
    for (const TdefensivoCollectionItem &item : lista) {
        TDOZuXmlNode *no = Document()->CreateElement(QStringLiteral("defensivo"));
        AddNodeEm(no, tcStr, QStringLiteral("ZF03"), QStringLiteral("nReceituario"), 1, 30, 1, item.nReceituario,
                  QStringLiteral("-"));
        AddNodeEm(no, tcStr, QStringLiteral("ZF03a"), QStringLiteral("CPFRespTec"), 1, 11, 1, item.CPFRespTec,
                  QStringLiteral("-"));
        AResult.append(no);
    }
    // Going over the limit raises one alert for the whole list, not one per extra item. With 21
    // items, all 21 still reach the XML node.
    if (lista.Count() > 20)
        RegistrarAlerta(QStringLiteral("ZF02"), QStringLiteral("defensivo"), QString(), kMaximo + QStringLiteral("20"));
}
