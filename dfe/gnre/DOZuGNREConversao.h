#pragma once
#include <QString>

// The GNRE enumerations and their texts: the component's status, the three services,
// the two layouts, the schema families and the kinds of guide.

enum TStatusDOZuGNRE : int {
    stGNREIdle,
    stGNRERecepcao,
    stGNRERetRecepcao,
    stGNREConsulta,
    stGNREConsultaConfigUF,
    stGNREEmail,
    stEnvioWebService
};
enum TLayOutGNRE : int { LayGNRERecepcao, LayGNRERetRecepcao, LayGNREConsultaConfigUF };
enum TVersaoGNRE : int { ve100, ve200 };
enum TSchemaGNRE : int { schErro, schGNRE, schretGNRE, schprocGNRE, schconsReciGNRE };
enum TTipoGNRE : int { tgSimples, tgMultiplosDoc, tgMultiplasReceitas };

QString LayoutGNREParaServico(TLayOutGNRE AValor);
TLayOutGNRE ServicoParaLayoutGNRE(bool &ok, const QString &AValor);
TSchemaGNRE LayoutGNREParaSchema(TLayOutGNRE AValor);
QString SchemaGNREParaTexto(TSchemaGNRE AValor);
double VersaoGNREParaNumero(TVersaoGNRE AValor);
QString TipoGNREParaTexto(TTipoGNRE AValor);
TTipoGNRE TextoParaTipoGNRE(bool &ok, const QString &AValor);

// The namespace the official GNRE schemas declare for every message.
inline constexpr const char *kNameSpaceGNRE = "http://www.gnre.pe.gov.br";
