#pragma once
#include <functional>

class TOtr_XmlToNotaFiscal;

// Import type of the factory; its ordinals are what callers pass.
enum TTipoImportacaoXML : int { TpImpXml_EmissaoPropria = 0, TpImpXml_EmissaoTerceiros = 1, TpImpXml_SAT = 2 };

// Chooses the importer of an import type. Each importer registers its maker here
// as it is built; the supplier NF-e importer is registered from the start.
class TOtr_NfeXmlToNotaFiscalFactory {
public:
    TOtr_NfeXmlToNotaFiscalFactory() = delete;

    // A new importer owned by the application, with no database (a transaction of
    // its own); the caller frees it. Outside the three types: "Tipo de importação
    // inválida!"; a type whose importer is not built yet says so.
    static TOtr_XmlToNotaFiscal *getInstance(int pTipo);

    using TCriar = std::function<TOtr_XmlToNotaFiscal *()>;
    static void Registrar(TTipoImportacaoXML pTipo, TCriar pCriar);
};
