/*
 * Registers a party of an NF-e, whether recipient, supplier or carrier, together with its billing
 * address, and returns the new ID. Each Cadastrar function opens a new party and address, copies
 * and normalises the document's fields, asks the operator for what cannot be derived, and ends in
 * Gravar. None of them checks whether the party already exists; the two Procurar functions answer
 * that. Answers and placeholders are written back into the TNFe, so the caller's document can
 * change.
 */
#include "importacaoxml/TOtr_NfeXmlCadastroParte.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBase.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TNFe.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "notafiscal/LeituraNota.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/TCad_Fornecedor.h"
#include "uT_TipoComumException.h"

namespace CadastroParteXml {

namespace {

Variant Ler(const char *pSQL, const Variant &pChave)
{
    // A blank key finds nothing and costs no query, so callers can pass on a missing code or name
    // as it is.
    if (Vazio(pChave))
        return Variant::Null();
    return LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr, S(pSQL), {pChave});
}

Variant MunicipioPeloCodigo(const Variant &pCodigo)
{
    return Ler("select first 1 ID from UF_MUNICIPIO_IBGE where CODIGO_MUNICIPIO = :P1", pCodigo);
}

Variant PaisPeloNome(const QString &pNome)
{
    return Ler("select first 1 ID from PAISES where DESCRICAO = :P1", Variant(pNome));
}

QString Maiusculas(const QString &p)
{
    return p.toUpper();
}

// What the customer and supplier members do alike with the billing address (the
// placeholders, postal code, number, city and country); they differ in the street's case
// and in who is asked for the city.
template <class TEnder>
void PreencherEndereco(TCad_CadastroEnderecoFaturamento *a, TEnder &e, bool pLogradouroMaiusculo, bool pPerguntarCidade,
                       const QString &pCaptionCidade)
{
    const auto C = [a](const char *c) { return a->Campo(S(c)); };
    // The placeholder goes into the document's own field, and the assignments below copy it to the
    // address. It is used only when the document and the address column are both blank.
    for (auto [lModelo, lColuna] : {std::pair<QString *, const char *>{&e.xLgr, "LOGRADOURO"},
                                    {&e.xBairro, "BAIRRO"},
                                    {&e.xMun, "CIDADE"}})
        if (lModelo->trimmed().isEmpty() && C(lColuna)->AsString().trimmed().isEmpty())
            *lModelo = S("NAO INFORMADO");
    C("CEP")->SetAsString(QString::number(e.CEP));
    C("TIPO")->SetAsString(QString());
    C("LOGRADOURO")->SetAsString(pLogradouroMaiusculo ? Maiusculas(e.xLgr) : e.xLgr);
    // GetNumber leaves nothing of a text such as "S/N", which is what sends it to the other
    // branch.
    const QString lNumero = TPZ_String::GetNumber(e.nro);
    if (!lNumero.isEmpty()) {
        C("NUMERO")->SetAsString(lNumero);
    } else {
        // A number written as letters ("S/N") stays in the street's text.
        C("NUMERO")->SetAsInteger(0);
        // Replaces the street written above, this time in capitals whatever pLogradouroMaiusculo
        // says. The street is cut to 70 characters before the number is added: "Rua A" with "S/N"
        // becomes "RUA A S/N".
        C("LOGRADOURO")->SetAsString(Maiusculas(e.xLgr.left(70) + S(" ") + e.nro));
    }
    C("COMPLEMENTO")->SetAsString(Maiusculas(e.xCpl));
    C("BAIRRO")->SetAsString(Maiusculas(e.xBairro));
    C("FONE")->SetAsString(TPZ_Validacao::FoneSetMask(e.fone));
    C("CIDADE")->SetAsString(Maiusculas(e.xMun));
    C("PAIS")->SetAsString(Maiusculas(e.xPais));
    // A city code of 0 means that the document has none; it becomes Null so that Ler does not
    // search for 0.
    C("FK_UF_MUNICIPIO_IBGE")->SetAsVariant(MunicipioPeloCodigo(e.cMun == 0 ? Variant::Null() : Variant(e.cMun)));
    C("FK_PAISES")->SetAsVariant(PaisPeloNome(Maiusculas(e.xPais)));
    if (C("FK_UF_MUNICIPIO_IBGE")->IsNull() && pPerguntarCidade) {
        // The operator's choice comes back as a city code, not a row ID, so it takes the same
        // lookup. A choice of 0 leaves the city null.
        const qint32 lCodigo = TPZ_Consulta::Cidade(QString(), pCaptionCidade);
        C("FK_UF_MUNICIPIO_IBGE")->SetAsVariant(MunicipioPeloCodigo(lCodigo == 0 ? Variant::Null() : Variant(lCodigo)));
    }
    // Only the link falls back to Brazil when the country is blank or unknown; the PAIS text keeps
    // what the document said.
    if (C("FK_PAISES")->IsNull())
        C("FK_PAISES")->SetAsVariant(PaisPeloNome(S("BRASIL")));
}

// A state left blank in the document is asked for once; the answer stays in it.
void PerguntarUF(QString &pUF, const QString &pCaption)
{
    if (!pUF.trimmed().isEmpty())
        return;
    QString lValor;
    // When the operator cancels, the state stays blank. An answer of " sp" is kept as "SP".
    if (TPortaMensagem::Digitar(pCaption, S("UF:"), lValor))
        pUF = lValor.trimmed().toUpper();
}

// The party and its billing address written at once, in the owner's transaction.
qint32 Gravar(TCad_Cadastro *c)
{
    c->Gravar();
    c->SendToDB();
    // The ID is read while c is still alive: the callers' unique_ptr frees the member as soon as
    // they return.
    return c->Campo(S("ID"))->AsInteger();
}

}  // namespace

qint32 ProcurarDocumento(const QString &pCNPJCPFMascarado)
{
    // The number must come masked, because the functions below store CNPJ_CPF through
    // CNPJ_CPFSetMask and the comparison is exact.
    return Inteiro(Ler("select first 1 ID from CADASTRO where CNPJ_CPF = :P1", Variant(pCNPJCPFMascarado)));
}

qint32 ProcurarDocumentoEstrangeiro(const QString &pDocumento)
{
    return Inteiro(Ler("select first 1 ID from CADASTRO where DOCUMENTO_ESTRANGEIRO = :P1", Variant(pDocumento)));
}

qint32 CadastrarDestinatario(TBase *pDono, TNFe &pNFe)
{
    TDest &d = pNFe.Dest;
    // The unique_ptr frees the member on every way out, a refused document included. The address
    // is created with the member as its owner, so it is held by a plain pointer and not deleted
    // here.
    std::unique_ptr<TCad_Cliente> c(TBase::Create<TCad_Cliente>(pDono));
    auto *a = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
    const auto F = [&c](const char *n) { return c->Campo(S(n)); };
    PerguntarUF(d.EnderDest.UF, S("Informe o UF do DESTINATARIO:"));
    c->Incluir();
    a->Incluir();
    a->Campo(S("UF"))->SetAsString(d.EnderDest.UF.trimmed());
    // A default that only the CNPJ/CPF branch below changes, so a foreign party is registered as a
    // company.
    F("FISICA_JURIDICA")->SetAsString(S("J"));
    F("RAZAO_SOCIAL")->SetAsString(Maiusculas(d.xNome));
    F("FANTASIA")->SetAsString(Maiusculas(d.xNome));
    if (!d.CNPJCPF.trimmed().isEmpty()) {
        // Without punctuation a CPF has 11 characters and a CNPJ 14, so 123.456.789-09 gives F and
        // 11.222.333/0001-81 gives J. Letters are kept, so a CNPJ that contains some still counts
        // 14.
        const QString lDoc = TPZ_String::GetNumbersAndLetters(d.CNPJCPF);
        F("FISICA_JURIDICA")->SetAsString(lDoc.size() <= 11 ? S("F") : S("J"));
        // A refusal here leaves no party behind, since nothing is saved before Gravar at the end.
        if (!TPZ_Validacao::CNPJ_CPF_Valido(d.CNPJCPF))
            throw TExceptionValidacao(S("CNPJ/CPF Invalido!"));
        F("CNPJ_CPF")->SetAsString(TPZ_Validacao::CNPJ_CPFSetMask(lDoc));
    } else {
        F("DOCUMENTO_ESTRANGEIRO")->SetAsString(d.idEstrangeiro);
        // A foreign party has no CNPJ/CPF to check: the registry would refuse it for the missing one.
        F("NAO_VALIDAR")->SetAsString(S("S"));
    }
    // Read back after the document has settled the kind of person. A company gets 2 when the
    // document marks it exempt, 9 when it marks it a non-contributor and 1 otherwise; a natural
    // person gets 9 whatever the document says.
    const bool lJuridica = F("FISICA_JURIDICA")->AsString() == QLatin1String("J");
    if (lJuridica)
        F("CONTRIBUINTE_ICMS")->SetAsInteger(d.indIEDest == inIsento ? 2 : d.indIEDest == inNaoContribuinte ? 9 : 1);
    else
        F("CONTRIBUINTE_ICMS")->SetAsInteger(9);
    F("REGIME_APURACAO_ICMS")->SetAsInteger(0);
    // A blank registration is stored as null, unlike the supplier's, which is stored as it comes.
    if (d.IE.trimmed().isEmpty())
        F("INSCRICAO_RG")->Clear();
    else
        F("INSCRICAO_RG")->SetAsString(d.IE);
    // A natural person with a state registration is a rural producer.
    if (!d.IE.trimmed().isEmpty() && d.IE != QLatin1String("ISENTO") && !lJuridica)
        F("CHK_PRODUTOR_RURAL")->SetAsString(S("S"));
    // A party with a foreign document is not asked about its city, as a city abroad has no code in
    // the municipality table. The street keeps the document's case.
    PreencherEndereco(a, d.EnderDest, false, d.idEstrangeiro.trimmed().isEmpty(),
                      S("Informe a cidade do destinatario:"));
    return Gravar(c.get());
}

qint32 CadastrarFornecedor(TBase *pDono, TNFe &pNFe)
{
    TEmit &e = pNFe.Emit;
    std::unique_ptr<TCad_Fornecedor> c(TBase::Create<TCad_Fornecedor>(pDono));
    auto *a = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
    const auto F = [&c](const char *n) { return c->Campo(S(n)); };
    PerguntarUF(e.EnderEmit.UF, S("Informe o UF do EMITENTE:"));
    c->Incluir();
    a->Incluir();
    a->Campo(S("UF"))->SetAsString(e.EnderEmit.UF);
    // A starting value that later steps correct: 9 for a natural person, 2 for a company without a
    // state registration.
    F("CONTRIBUINTE_ICMS")->SetAsInteger(1);
    F("REGIME_APURACAO_ICMS")->SetAsInteger(0);
    F("RAZAO_SOCIAL")->SetAsString(Maiusculas(e.xNome));
    F("FANTASIA")->SetAsString(Maiusculas(e.xFant));
    if (!e.CNPJCPF.trimmed().isEmpty()) {
        const QString lDoc = TPZ_String::GetNumbersAndLetters(e.CNPJCPF);
        // For a supplier the length of the document alone decides: up to 11 characters makes it a
        // natural person and at once a rural producer, with or without a state registration.
        if (lDoc.size() <= 11) {
            F("CHK_PRODUTOR_RURAL")->SetAsString(S("S"));
            F("FISICA_JURIDICA")->SetAsString(S("F"));
            // A natural person is no ICMS contributor of its own.
            F("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        } else {
            F("FISICA_JURIDICA")->SetAsString(S("J"));
        }
        if (!TPZ_Validacao::CNPJ_CPF_Valido(e.CNPJCPF))
            throw TExceptionValidacao(S("CNPJ/CPF Invalido!"));
        F("CNPJ_CPF")->SetAsString(TPZ_Validacao::CNPJ_CPFSetMask(lDoc));
    }
    // Kept as the document has it, empty too.
    F("INSCRICAO_RG")->SetAsString(e.IE);
    // An issuer without a state registration is an exempt contributor: the registry refuses a
    // contributor without one, and the import would stop on every such supplier.
    const QString lIE = e.IE.trimmed();
    // Has to follow the document branch, which sets FISICA_JURIDICA. A natural person is left out
    // and keeps its 9.
    if (F("FISICA_JURIDICA")->AsString() == QLatin1String("J") && (lIE.isEmpty() || lIE == QLatin1String("ISENTO")))
        F("CONTRIBUINTE_ICMS")->SetAsInteger(2);
    // Unlike the recipient, the supplier gets its street in capitals, and the operator is asked
    // whenever the city code finds no row.
    PreencherEndereco(a, e.EnderEmit, true, true, S("Informe a cidade do emitente:"));
    return Gravar(c.get());
}

qint32 CadastrarTransportadora(TBase *pDono, TNFe &pNFe, bool pUFDaCidade)
{
    TTransporta &t = pNFe.Transp.Transporta;
    std::unique_ptr<TCad_Transportadora> c(TBase::Create<TCad_Transportadora>(pDono));
    auto *a = TBase::Create<TCad_CadastroEnderecoFaturamento>(c.get());
    const auto F = [&c](const char *n) { return c->Campo(S(n)); };
    c->Incluir();
    F("RAZAO_SOCIAL")->SetAsString(Maiusculas(t.xNome));
    F("FANTASIA")->SetAsString(Maiusculas(t.xNome));
    // The kind of person comes from which check passes, not from the length. A blank document
    // passes neither, so a carrier without CNPJ or CPF is refused.
    if (TPZ_Validacao::CNPJValido(t.CNPJCPF))
        F("FISICA_JURIDICA")->SetAsString(S("J"));
    else if (TPZ_Validacao::CPFValido(t.CNPJCPF))
        F("FISICA_JURIDICA")->SetAsString(S("F"));
    else
        throw TExceptionValidacao(S("Cnpj ou CPF da transportadora inválido!"));
    F("CNPJ_CPF")->SetAsString(TPZ_Validacao::CNPJ_CPFSetMask(t.CNPJCPF));
    if (t.IE.trimmed().isEmpty())
        F("INSCRICAO_RG")->Clear();
    else
        F("INSCRICAO_RG")->SetAsString(t.IE);
    a->Incluir();
    const auto A = [a](const char *n) { return a->Campo(S(n)); };
    A("LOGRADOURO")->SetAsString(Maiusculas(t.xEnder));
    A("CIDADE")->SetAsString(Maiusculas(t.xMun));
    A("UF")->SetAsString(Maiusculas(t.UF));
    A("PAIS")->SetAsString(S("BRASIL"));
    // The carrier group has no city code: the city is found by its name alone.
    Variant lCidade = Ler("select first 1 ID from UF_MUNICIPIO_IBGE where MUNICIPIO = :P1",
                          Variant(TPZ_String::SemAcento(Maiusculas(t.xMun))));
    // The name was searched in capitals without accents, "São Paulo" as "SAO PAULO". When that
    // finds nothing the operator chooses, and a choice of 0 leaves the city null.
    if (lCidade.IsNull()) {
        const qint32 lCodigo = TPZ_Consulta::Cidade(QString(), S("Informe a cidade da transportadora:"));
        lCidade = MunicipioPeloCodigo(lCodigo == 0 ? Variant::Null() : Variant(lCodigo));
    }
    A("FK_UF_MUNICIPIO_IBGE")->SetAsVariant(lCidade);
    A("FK_PAISES")->SetAsVariant(PaisPeloNome(S("BRASIL")));
    // The operator is not asked for a carrier's state. With pUFDaCidade set, a blank one is taken
    // from the city's row, so this has to come after the city is settled; a state given in the
    // document is kept.
    if (pUFDaCidade && A("UF")->AsString().trimmed().isEmpty() && !lCidade.IsNull())
        A("UF")->SetAsVariant(Ler("select UF from UF_MUNICIPIO_IBGE where ID = :P1", lCidade));
    return Gravar(c.get());
}

}  // namespace CadastroParteXml
