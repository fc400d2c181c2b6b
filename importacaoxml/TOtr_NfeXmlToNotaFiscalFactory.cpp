/*
 * Maps an import type to the function that makes its importer, kept in one table indexed by the
 * type's ordinal. Registrar fills or replaces a slot, and getInstance checks the range, calls the
 * maker and tells the new importer which kind of document it serves.
 */
#include "importacaoxml/TOtr_NfeXmlToNotaFiscalFactory.h"

#include <array>

#include "Auxiliares.h"
#include "importacaoxml/uTOtr_NfeXmlToNotaFiscalEmissaoTerceiros.h"
#include "uT_TipoComumException.h"

namespace {

// A function-local static is built on first use, so Registrar can be called even while other
// global objects are still being initialised.
std::array<TOtr_NfeXmlToNotaFiscalFactory::TCriar, 3> &Criadores()
{
    static std::array<TOtr_NfeXmlToNotaFiscalFactory::TCriar, 3> c = {
        TOtr_NfeXmlToNotaFiscalFactory::TCriar(),
        [] { return static_cast<TOtr_XmlToNotaFiscal *>(TBase::Create<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros>(nullptr)); },
        TOtr_NfeXmlToNotaFiscalFactory::TCriar(),
    };
    return c;
}

}  // namespace

void TOtr_NfeXmlToNotaFiscalFactory::Registrar(TTipoImportacaoXML pTipo, TCriar pCriar)
{
    Criadores().at(size_t(pTipo)) = std::move(pCriar);
}

TOtr_XmlToNotaFiscal *TOtr_NfeXmlToNotaFiscalFactory::getInstance(int pTipo)
{
    if (pTipo < TpImpXml_EmissaoPropria || pTipo > TpImpXml_SAT)
        throw TExceptionValidacao(S("Tipo de importação inválida!"));
    const TCriar &c = Criadores().at(size_t(pTipo));
    // An empty slot is a valid type without a maker; calling it would throw std::bad_function_call
    // instead of this message.
    if (!c)
        throw TExceptionRecursoNaoDisponivel(pTipo == TpImpXml_SAT
                                                 ? S("A importação de XML do SAT ainda não está disponível.")
                                                 : S("A importação de XML de emissão própria ainda não está disponível."));
    TOtr_XmlToNotaFiscal *r = c();
    r->SetEmissaoPropriaOuSat(pTipo != TpImpXml_EmissaoTerceiros);
    return r;
}
