// A soft bloom: the bright parts of the image spread a little light around them.
#ifdef GL_OES_standard_derivatives
#extension GL_OES_standard_derivatives : enable
#endif
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

vec2 pixel() {
#ifdef GL_OES_standard_derivatives
    return vec2(length(vec2(dFdx(v_texCoord.x), dFdy(v_texCoord.x))),
                length(vec2(dFdx(v_texCoord.y), dFdy(v_texCoord.y))));
#else
    return vec2(1.0 / 256.0);
#endif
}

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec2 d = pixel() * 3.0;
    vec3 spread = texture2D(u_texture, v_texCoord + vec2(d.x, 0.0)).rgb;
    spread += texture2D(u_texture, v_texCoord - vec2(d.x, 0.0)).rgb;
    spread += texture2D(u_texture, v_texCoord + vec2(0.0, d.y)).rgb;
    spread += texture2D(u_texture, v_texCoord - vec2(0.0, d.y)).rgb;
    vec3 bright = max(spread * 0.25 - vec3(0.6), vec3(0.0));
    gl_FragColor = vec4(min(c.rgb + bright, vec3(1.0)), c.a);
}
