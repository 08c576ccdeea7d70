# Writes the large hostile inputs of the fuzz targets: shapes that a reply, a payload, a
# settings file or a request can take within its size cap and that cost far more than
# their size to read. Each goes to <OUTPUT_DIR>/<target>/, a seed for fuzzing and an
# input of the replay tests; they are written here because as files they would take
# tens of megabytes.
#
#   cmake -DOUTPUT_DIR=<folder> -DSERVICE_NAMESPACE=<uri> -P write_shapes.cmake
#
# The shapes: nesting as deep as the cap allows (and the 27,000 levels that fit a
# 190 KB sign-in reply); one long namespace URI declared once and inherited by many
# elements or attributes; one element with 60,000 and with 150,000 attributes; 50,000
# namespace declarations on one element; the cap filled with empty elements. For the
# settings file: a long value, many keys, many sections, deep and repetitive JSON, a
# long list. Targets
# that pick a case with their first byte get it first: '2' (listStates) for the Mob
# reply and the dataset, '0' (Access) or '1' (Mob) for the stand-in.

cmake_minimum_required(VERSION 3.25)

foreach(required OUTPUT_DIR SERVICE_NAMESPACE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "write_shapes.cmake needs -D${required}=…")
  endif()
endforeach()

set(soap "http://schemas.xmlsoap.org/soap/envelope/")
set(ns "${SERVICE_NAMESPACE}")

function(write_shape target name content)
  file(WRITE "${OUTPUT_DIR}/${target}/${name}" "${content}")
endfunction()

# `count` (a multiple of 1000) copies of `pattern`, each with its "@" replaced by a
# name of its own (a0_0, a0_1, … a1_0, …). Built a thousand at a time: appending one
# by one to a string of megabytes would take minutes.
function(distinct out pattern count)
  set(block "")
  foreach(low RANGE 999)
    string(REPLACE "@" "@_${low}" item "${pattern}")
    string(APPEND block "${item}")
  endforeach()
  math(EXPR last_high "${count} / 1000 - 1")
  set(text "")
  foreach(high RANGE ${last_high})
    string(REPLACE "@" "a${high}" item "${block}")
    string(APPEND text "${item}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `depth` nested empty elements <a><a>…</a></a>.
function(nested out depth)
  string(REPEAT "<a>" ${depth} open)
  string(REPEAT "</a>" ${depth} close)
  set(${out} "${open}${close}" PARENT_SCOPE)
endfunction()

function(escaped out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A Mob or Access reply whose result element holds `result`; `envelope_extra` goes into
# the envelope's start tag.
function(mob_reply out result envelope_extra)
  set(${out}
      "<soap:Envelope xmlns:soap=\"${soap}\"${envelope_extra}><soap:Body><MobResponse xmlns=\"${ns}\"><MobResult>${result}</MobResult></MobResponse></soap:Body></soap:Envelope>"
      PARENT_SCOPE)
endfunction()

function(access_reply out result envelope_extra)
  set(${out}
      "<soap:Envelope xmlns:soap=\"${soap}\"${envelope_extra}><soap:Body><AccessResponse xmlns=\"${ns}\"><AccessResult>${result}</AccessResult></AccessResponse></soap:Body></soap:Envelope>"
      PARENT_SCOPE)
endfunction()

set(long_uri "urn:")
string(REPEAT "u" 20000 filler)
string(APPEND long_uri "${filler}")
set(cap_uri "urn:")
string(REPEAT "u" 1000000 filler)
string(APPEND cap_uri "${filler}")
set(filler "")

nested(deep_27000 27000)
nested(deep_100000 100000)
nested(deep_145000 145000)
nested(deep_290000 290000)
string(REPEAT "<a/>" 20000 empty_20000)
string(REPEAT "<a/>" 250000 empty_250000)
string(REPEAT "<a/>" 260000 empty_260000)
string(REPEAT "<a/>" 500000 empty_500000)
distinct(attributes_60000 " @=\"\"" 60000)
distinct(attributes_150000 " @=\"\"" 150000)
distinct(prefixes_50000 " xmlns:p@=\"u\"" 50000)

set(result_row
    "<Empresa><RecordType>RESULT</RecordType><Sequence>0</Sequence><Success>true</Success><Code>OK</Code><ItemCount>0</ItemCount></Empresa>")
set(session_fields
    "<Empresa>A1</Empresa><Sessao>de000000-0000-4000-8000-000000000001</Sessao><Utilizador>ana</Utilizador><UserID>7</UserID>")

# The XML reader.
write_shape(xml_document deep_27000.xml "<r>${deep_27000}</r>")
write_shape(xml_document deep_290000.xml "<r>${deep_290000}</r>")
write_shape(xml_document long_uri_20000.xml "<r xmlns=\"${long_uri}\">${empty_20000}</r>")
write_shape(xml_document long_uri_cap.xml "<r xmlns=\"${cap_uri}\">${empty_260000}</r>")
write_shape(xml_document attributes_60000.xml "<r${attributes_60000}/>")
write_shape(xml_document attributes_150000.xml "<r${attributes_150000}/>")
write_shape(xml_document prefixes_50000.xml "<r${prefixes_50000}/>")
write_shape(xml_document empty_elements.xml "<r>${empty_500000}${empty_20000}</r>")

# The dataset parser, for listStates.
write_shape(dataset deep_27000.xml "2<Message><Empresa>${deep_27000}</Empresa></Message>")
write_shape(dataset deep_290000.xml "2<Message><Empresa>${deep_290000}</Empresa></Message>")
write_shape(dataset long_uri_20000.xml "2<Message xmlns=\"${long_uri}\">${empty_20000}</Message>")
write_shape(dataset long_uri_cap.xml "2<Message xmlns=\"${cap_uri}\">${empty_260000}</Message>")
write_shape(dataset attributes_60000.xml "2<Message${attributes_60000}>${result_row}</Message>")
write_shape(dataset attributes_150000.xml "2<Message${attributes_150000}>${result_row}</Message>")
write_shape(dataset prefixes_50000.xml "2<Message${prefixes_50000}>${result_row}</Message>")
write_shape(dataset empty_elements.xml "2<Message>${result_row}<Empresa>${empty_500000}</Empresa></Message>")

# The Mob reply parser, the same for the generic dataset parser (for listStates) and the
# two guide parsers. A prefix declared on the envelope and used by attributes in the
# dataset is declared again on each element when the dataset is written out for its parser.
string(REPEAT "<Empresa p:a=\"\"/>" 15000 prefixed_15000)
string(REPEAT "<Empresa p:a=\"\"/>" 50000 prefixed_50000)
escaped(deep_text_100000 "<Message><Empresa>${deep_100000}</Empresa></Message>")
escaped(long_uri_text "<Message xmlns=\"${long_uri}\">${empty_20000}</Message>")
mob_reply(mob_deep_27000 "<Message xmlns=\"\"><Empresa>${deep_27000}</Empresa></Message>" "")
mob_reply(mob_deep_290000 "<Message xmlns=\"\"><Empresa>${deep_290000}</Empresa></Message>" "")
mob_reply(mob_deep_text_100000 "${deep_text_100000}" "")
mob_reply(mob_long_uri_20000 "<Message xmlns=\"${long_uri}\">${empty_20000}</Message>" "")
mob_reply(mob_long_uri_text_20000 "${long_uri_text}" "")
mob_reply(mob_long_uri_cap "<Message xmlns=\"${cap_uri}\">${empty_260000}</Message>" "")
mob_reply(mob_prefix_20000 "<Message xmlns=\"\">${result_row}${prefixed_15000}</Message>" " xmlns:p=\"${long_uri}\"")
mob_reply(mob_prefix_cap "<Message xmlns=\"\">${result_row}${prefixed_50000}</Message>" " xmlns:p=\"${cap_uri}\"")
mob_reply(mob_attributes_60000 "<Message xmlns=\"\">${result_row}</Message>" "${attributes_60000}")
mob_reply(mob_attributes_150000 "<Message xmlns=\"\">${result_row}</Message>" "${attributes_150000}")
mob_reply(mob_prefixes_50000 "<Message xmlns=\"\"${prefixes_50000}>${result_row}</Message>" "")
mob_reply(mob_empty_elements "<Message xmlns=\"\">${result_row}<Empresa>${empty_500000}</Empresa></Message>" "")
foreach(shape deep_27000 deep_290000 deep_text_100000 long_uri_20000 long_uri_text_20000 long_uri_cap prefix_20000
              prefix_cap attributes_60000 attributes_150000 prefixes_50000 empty_elements)
  write_shape(mob_reply ${shape}.xml "2${mob_${shape}}")
  write_shape(guide_list_reply ${shape}.xml "${mob_${shape}}")
  write_shape(guide_detail_reply ${shape}.xml "${mob_${shape}}")
endforeach()

# The Access reply parser and the legacy interpreter: one valid record holding the shape.
string(REPEAT "<p:x/>" 20000 prefixed_elements_20000)
string(REPEAT "<p:x/>" 170000 prefixed_elements_170000)
string(REPEAT "<x/>" 100000 children_100000)
set(payload_deep_27000 "<Message xmlns=\"${ns}\"><Session>${session_fields}<Extra>${deep_27000}</Extra></Session></Message>")
set(payload_deep_100000 "<Message xmlns=\"${ns}\"><Session>${session_fields}<Extra>${deep_100000}</Extra></Session></Message>")
set(payload_deep_290000 "<Message xmlns=\"${ns}\"><Session>${session_fields}<Extra>${deep_290000}</Extra></Session></Message>")
set(payload_long_uri_20000
    "<Message xmlns=\"${ns}\" xmlns:p=\"${long_uri}\"><Session>${session_fields}${prefixed_elements_20000}</Session></Message>")
set(payload_long_uri_cap
    "<Message xmlns=\"${ns}\" xmlns:p=\"${cap_uri}\"><Session>${session_fields}${prefixed_elements_170000}</Session></Message>")
set(payload_attributes_60000 "<Message xmlns=\"${ns}\"><Session>${session_fields}<Extra${attributes_60000}/></Session></Message>")
set(payload_attributes_150000 "<Message xmlns=\"${ns}\"><Session>${session_fields}<Extra${attributes_150000}/></Session></Message>")
set(payload_prefixes_50000 "<Message xmlns=\"${ns}\"${prefixes_50000}><Session>${session_fields}</Session></Message>")
set(record "<Session>${session_fields}<Extra>${children_100000}</Extra></Session>")
set(payload_repeated_record "<Message xmlns=\"${ns}\">${record}${record}</Message>")
foreach(shape deep_27000 deep_290000 long_uri_20000 long_uri_cap attributes_60000 attributes_150000 prefixes_50000
              repeated_record)
  write_shape(legacy_access ${shape}.xml "${payload_${shape}}")
  access_reply(text "${payload_${shape}}" "")
  write_shape(access_reply ${shape}.xml "${text}")
endforeach()
foreach(shape deep_27000 deep_100000 long_uri_20000)
  escaped(payload "${payload_${shape}}")
  access_reply(text "${payload}" "")
  write_shape(access_reply ${shape}_text.xml "${text}")
endforeach()
set(payload "<Message xmlns=\"${ns}\"><Session>${session_fields}${prefixed_elements_20000}</Session></Message>")
access_reply(text "${payload}" " xmlns:p=\"${long_uri}\"")
write_shape(access_reply envelope_prefix_20000.xml "${text}")

# The settings file, within the 64 KiB the settings target reads (see scripts/fuzz).
string(REPEAT "h" 65000 filler)
write_shape(settings long_value.ini "[General]\nventora.preferences.v1=\"{\\\"host\\\":\\\"${filler}\\\"}\"\n")
set(filler "")
distinct(keys "@=v\n" 6000)
write_shape(settings many_keys.ini "[General]\n${keys}")
distinct(sections "[@]\nk=v\n" 4000)
write_shape(settings many_sections.ini "${sections}")
string(REPEAT "[" 65000 opened)
write_shape(settings deep_json.ini "[General]\nventora.preferences.v1=\"${opened}\"\n")
string(REPEAT "\\\"port\\\":1," 5000 members)
write_shape(settings repeated_members.ini "[General]\nventora.preferences.v1=\"{${members}\\\"port\\\":2}\"\n")
string(REPEAT "a," 32000 items)
write_shape(settings long_list.ini "[General]\nventora.preferences.v1=${items}a\n")

# The stand-in's request reader, within its 1 MiB body cap.
set(access_start "<soap:Envelope xmlns:soap=\"${soap}\"")
set(access_body "><soap:Body><Access xmlns=\"${ns}\"><Username>")
set(access_end "</Username><Password>x</Password><CelularId>d</CelularId></Access></soap:Body></soap:Envelope>")
set(mob_start
    "<soap:Envelope xmlns:soap=\"${soap}\"><soap:Body><Mob xmlns=\"${ns}\"><Session>5a1e0000-0000-4000-8000-00000000000a</Session><job>")
set(mob_end "</job></Mob></soap:Body></soap:Envelope>")
write_shape(sim_request deep_access.xml "0${access_start}${access_body}${deep_145000}${access_end}")
write_shape(sim_request deep_mob.xml "1${mob_start}${deep_145000}${mob_end}")
write_shape(sim_request attributes_60000.xml "0${access_start}${attributes_60000}${access_body}ana${access_end}")
write_shape(sim_request prefixes_50000.xml "0${access_start}${prefixes_50000}${access_body}ana${access_end}")
string(REPEAT "u" 500000 filler)
string(REPEAT "<p:x/>" 85000 prefixed)
write_shape(sim_request long_uri.xml "0${access_start} xmlns:p=\"urn:${filler}\"${access_body}${prefixed}${access_end}")
write_shape(sim_request empty_elements.xml "1${mob_start}${empty_250000}${mob_end}")

# Responses to the exchange's HTTP reader, up to the body cap: a head that goes on far
# past its bound, a line without end, interim heads without end, the cap in tiny chunks.
string(REPEAT "X-Again: and again\r\n" 100000 fields)
write_shape(http_response endless_head.http "0HTTP/1.1 200 OK\r\n${fields}")
string(REPEAT "a" 2000000 filler)
write_shape(http_response endless_line.http "1HTTP/1.1 200 OK\r\nX-Long: ${filler}")
set(filler "")
string(REPEAT "HTTP/1.1 100 Continue\r\n\r\n" 80000 interim)
write_shape(http_response endless_interim.http "6${interim}HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n")
string(REPEAT "1;e=1\r\na\r\n" 250000 chunks)
write_shape(http_response tiny_chunks.http
            "7HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n${chunks}0\r\n\r\n")

file(TOUCH "${OUTPUT_DIR}/written")
