<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>Il cambio di lingua viene applicato subito in tutta l&apos;applicazione.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Caricamento degli stati</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>La consultazione dei formulari ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>La consultazione ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>La consultazione ha richiesto troppo tempo. Riprova.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>La consultazione del dettaglio ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>La consultazione non è disponibile in questa configurazione.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Consultazione del catalogo</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>La creazione locale del formulario è in preparazione.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Esportazione della pagina %1 di %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>Il formulario non è disponibile per questo contesto.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Accesso in corso</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>La risposta dei formulari non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>La risposta di accesso non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>La risposta dei codici EER non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>La risposta di gruppi e flussi non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>La risposta delle operazioni non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>La risposta di convalida non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>La risposta del dettaglio del formulario non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>La risposta dei contesti autorizzati non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>La risposta degli stati non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>La risposta non corrisponde al contratto previsto.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>La sessione non è valida. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>La convalida della sessione ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Accedi alla demo</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Accesso al sistema</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Accessi disponibili</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Segue il ricevimento dei rifiuti e il loro avvio a destinazione.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Segue i rifiuti dalla loro origine e ne prepara la gestione.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Segui i formulari destinati all&apos;ente.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Segui i formulari collegati al trasporto.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Segui i tuoi formulari e consulta le informazioni sul riciclaggio.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Non è ancora stata registrata alcuna diagnostica.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Ambiente di test</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Applica filtri</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Supporta la gestione integrata tramite delega e contesto autorizzati.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Assegnazioni</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Aggiorna formulari</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consulta i formulari relativi a questo profilo.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Dati dell’ultimo accesso o dell’ultima consultazione, per l’assistenza. Non includono la password.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>Stato HTTP</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Esporta questa pagina</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Esporta formulari</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Esporta tutte le pagine</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Esportazione annullata. Nessun file è stato salvato.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Esportazione annullata: l’azienda o il contesto è cambiato.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>Codice EER</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Impossibile esportare i formulari</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Impossibile salvare il file</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Impossibile selezionare questo contesto. Ricarica i contesti.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Richiesta</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Tutti gli stati</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>até</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Fino a 200 caratteri. Ricerca vuota consentita.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Benvenuto. Esplora le opzioni del pannello.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Il Bluetooth è disponibile nell&apos;app Android.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Carica contesti autorizzati</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Carica stati</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Carica gruppi e flussi</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Carica formulari</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Carica operazioni</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Impostazioni salvate.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Scopri i profili</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Scopri i profili</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consulta i formulari destinati all&apos;ente.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consulta i formulari relativi alla produzione.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consulta le operazioni di trattamento disponibili.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consulta le operazioni di trattamento.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consulta gli stati disponibili per i formulari.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consulta le tabelle fisse o seleziona un profilo autorizzato.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consulta gruppi e flussi nelle rispettive raccolte separate.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consulta i cataloghi usati nei formulari di riciclo.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consulta i gruppi e flussi disponibili.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contesti</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Contesti disponibili</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Correzioni</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Crea formulario</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Codici EER</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Dati dimostrativi</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Dati dell&apos;ambiente di test</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Data dello stato</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Data dello stato locale; fuso orario non confermato. Tocca un formulario per vederne i dettagli.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Date locali ricevute; fuso orario non confermato.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Filiali</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Descrizione dell&apos;operazione</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Descrizione del gruppo</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Dettaglio locale, di sola lettura. Senza consultare l&apos;APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Dettagli del formulario</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>In preparazione</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Indirizzo della stampante</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Scegli l&apos;azienda per continuare</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Scegli la funzione presso il Trasportatore</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Questa pagina non è disponibile nel prototipo.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Quest&apos;area è pronta per le prossime fasi.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Unità locale</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Unità locali</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Stato locale</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Stati dei formulari</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Questo è il prototipo iniziale dell&apos;app. Scopri i quattro profili di una gestione connessa, dall&apos;origine alla destinazione dei rifiuti.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Esplora i pannelli dei quattro profili con dati dimostrativi.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Filtri attivi</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Fine del trasporto</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Finale</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Flussi</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Funzioni interne del Trasportatore</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestore</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Gestione integrata dei rifiuti</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Gruppi e flussi</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Gruppi e flussi</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Formulario locale</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Formulari</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Formulari locali. La consultazione non usa l&apos;APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Formulari in sospeso</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Formulari ricevuti</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Inserisci l&apos;indirizzo della stampante.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Inserisci una porta valida.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Inserisci la password.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Inserisci il nome utente.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Elementi monitorati</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Larghezza della carta</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Ricorda nome utente</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Cancella data finale</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Cancella data iniziale</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Cancella filtri</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>I miei formulari</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Autista</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Autisti</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Nessun record trovato.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nuovo formulario</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Non impostata</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Non ci sono contesti autorizzati.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Non ci sono formulari locali in questa pagina.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Non ci sono profili autorizzati.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Impossibile completare la consultazione degli stati.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Impossibile completare la consultazione.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Impossibile consultare i formulari locali.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Impossibile consultare questo catalogo.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Impossibile consultare il dettaglio locale del formulario.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Impossibile consultare i contesti autorizzati.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Impossibile consultare gli stati.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Impossibile connettersi al servizio di accesso.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Impossibile stampare. Controlla la stampante e le autorizzazioni.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Impossibile accedere. Controlla i dati inseriti.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Impossibile interpretare la risposta di accesso.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Impossibile interpretare la risposta di convalida.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Impossibile interpretare l&apos;XML ricevuto.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Impossibile connettersi al servizio degli stati.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Impossibile connettersi al servizio di convalida.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Impossibile connettersi al servizio.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Impossibile cambiare azienda.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Impossibile cambiare azienda. È stata ripristinata l&apos;azienda precedente.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Impossibile convalidare la connessione sicura.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Impossibile convalidare la sessione. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Nessuna operazione trovata.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Nessun record trovato.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Nessun record trovato.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>Il catalogo non è disponibile in questa configurazione.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>Il contesto non è autorizzato. Scegli di nuovo il profilo.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>La mappa sarà mostrata in una fase successiva.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>Il servizio di accesso non ha risposto correttamente.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>Il servizio degli stati non ha risposto correttamente.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>Il servizio di convalida non ha risposto correttamente.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>Il servizio non è riuscito a completare l&apos;accesso.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>Il servizio non è riuscito a elaborare la consultazione degli stati.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>Il servizio non è riuscito a elaborare la consultazione dei formulari.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>Il servizio non è riuscito a elaborare la consultazione.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>Il servizio non è riuscito a elaborare il dettaglio del formulario.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>Il servizio non è riuscito a convalidare la sessione.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>Il servizio non ha risposto correttamente.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Segnalazioni</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Opzione {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Opzioni del pannello</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organizza il trasporto e segue le operazioni di raccolta e consegna.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Richiesta di stampa inviata.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>In sospeso</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Profili autorizzati</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Cerca la classificazione dei rifiuti.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototipo</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Successiva</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Prossimi servizi</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Pagina non trovata</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Rete (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Record dimostrativi</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Record per pagina</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Seleziona azienda</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Seleziona un formulario dall&apos;elenco valido del Destinatario.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Seleziona un formulario dall&apos;elenco valido del Produttore.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Seleziona un formulario dall&apos;elenco valido del Trasportatore — Gestore.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Nessun filtro applicato</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Servizio attuale</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>Sistema / browser</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Per questo accesso è disponibile una sola azienda.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Tabelle fisse</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Prova di stampa</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Premi {value} per avviare la consultazione.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Premi il pulsante per avviare la consultazione.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Trasportatore</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Trasportatore — Gestore</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Trasportatore — Autista</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Trasporto</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Trasporti</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Cambia azienda</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Cambia profilo</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Un&apos;app, quattro profili</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Vedi dettagli</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Vedi formulari</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Versione {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Torna all&apos;inizio</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Torna all&apos;accesso</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Torna al pannello</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Potrai cambiare profilo in seguito.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>formulari.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>È necessario accedere di nuovo per consultare questo catalogo.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>È necessario accedere di nuovo per consultare gli stati.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>È necessario accedere di nuovo.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>È necessario selezionare un contesto Destinatario valido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>È necessario selezionare un contesto Produttore valido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>È necessario selezionare un contesto Trasportatore — Gestore valido.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>Il formulario non è nella pagina indicata</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>La stampante non ha ricevuto lo scontrino nel tempo previsto.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>La stampante non ha ricevuto lo scontrino di prova nel tempo previsto.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argomento in eccesso</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificato (PEM) di un&apos;autorità aggiuntiva di cui fidarsi.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando sconosciuto</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configurazione non valida: VTA_API_URL deve essere un URL HTTPS valido.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Contesto autorizzato da usare, indicato dalla sua sequenza.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Contesto non disponibile</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contesti autorizzati dell&apos;azienda.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Codici EER (LER), con ricerca e scelta della pagina.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Dettaglio di un formulario presente nella pagina indicata dell&apos;elenco.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>In caso di errore, scrive anche il codice di diagnostica.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Azienda da usare quando l&apos;accesso ne offre più di una.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Azienda non autorizzata.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Azienda non disponibile per questo accesso</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Aziende disponibili per questo accesso.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Indirizzo HTTPS del servizio; se omesso, quello definito in compilazione.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Accesso rifiutato o configurazione non disponibile.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Scegli l&apos;azienda con --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Scegli il contesto con --context o --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Stato di uscita</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Stati dei formulari.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Questa opzione non accetta valori</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Errore di rete: tempo scaduto, connessione o certificato.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Valore mancante per l&apos;opzione</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Formato dell&apos;output: table, json o csv (table in un terminale, json negli altri casi).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Formato sconosciuto</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Gruppi e flussi di rifiuti.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Formulari del contesto: una pagina (se non indicata, la 1) o tutte.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identificativo del formulario non valido</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Lingua dei messaggi; se omessa, quella salvata nelle impostazioni.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Lingua sconosciuta</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Inserisci l&apos;identificativo del formulario.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indica un comando. Usa --help per vedere i comandi.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Legge la password dalla prima riga dello standard input; senza questa opzione, la password viene chiesta nel terminale, senza eco.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Non esiste un contesto valido per questa consultazione.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Impossibile identificare questo dispositivo per l&apos;accesso.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Numero di pagina non valido</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>L&apos;accesso ha richiesto troppo tempo. Riprova.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>La modalità demo non è disponibile in questa versione release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Operazioni di trattamento.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Opzioni globali</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Altro errore.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Opzione sconosciuta</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Opzione non accettata da questo comando</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Opzione ripetuta</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Profilo sconosciuto</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Ricerca non valida: massimo 200 caratteri, pagina tra 1 e 1.000.000 e dimensione tra 1 e 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Primo contesto supportato del profilo: producer, transporter o recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Risposta rifiutata: contratto, XML, errore SOAP o stato HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Seleziona Rete o Bluetooth per stampare su questa piattaforma.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Seleziona una stampante Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Sequenza di contesto non valida</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sessione terminata o nessun contesto valido.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Operazione riuscita.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Prova di stampa con le impostazioni salvate.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Cambio di azienda in corso.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Usa --context o --profile, non entrambi.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Usa --page o --all, non entrambi.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Nome utente con cui accedere.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Uso non corretto, inclusi filtri non validi e formulario non presente nella pagina.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Controlla lo stato e le date: minimo 1753, data iniziale non successiva a quella finale e data finale anteriore al 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Non c&apos;è un terminale per chiedere la password. Usa --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Salva PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Stampa scontrino</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>Lo scontrino richiede una stampante di rete (IP) nelle impostazioni.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Stampato il</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Salva il formulario in PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF salvato</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Stampa formulario</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Sistema di finestre su cui disegnare: xcb, wayland o offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Display X da usare con la piattaforma xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Le altre opzioni di Qt sono accettate.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Nessuno schermo su cui aprire la finestra: nessun sistema di finestre ha risposto.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint non è un indirizzo HTTPS canonico</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Formulari dei rifiuti</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consultare i formulari elettronici di trasporto dei rifiuti e i loro cataloghi</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>formulari;rifiuti;trasporto;cataloghi;EER;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consultare i formulari elettronici dei rifiuti</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventora consente al personale di un'azienda di consultare i formulari elettronici di trasporto dei rifiuti dell'azienda e i cataloghi che tali formulari usano, tramite il servizio web dell'azienda.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Elenca i formulari del profilo scelto, filtrati per stato e data, pagina per pagina</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Mostra il dettaglio di un formulario, da stampare, salvare in PDF o inviare come scontrino a una stampante di scontrini</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Esporta i formulari in CSV, per un foglio di calcolo</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulta i cataloghi: stati, codici EER, operazioni, gruppi e flussi</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Mostra la diagnostica dell'ultimo accesso o dell'ultima consultazione, per l'assistenza</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Parla 11 lingue e si usa interamente con la tastiera o con un lettore di schermo</translation>
        <source>A ligar à impressora…</source>
        <translation>Connessione alla stampante…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Stampa annullata.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>L&apos;azienda non è attiva. Scegli un&apos;altra azienda dal menu.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Pagina precedente o successiva: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Formulari per pagina</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Mostra i formulari in una tabella</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Ordina i formulari della pagina mostrata.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabella</translation>
    </message>
</context>
</TS>
